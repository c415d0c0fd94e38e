// The exports of "&Fichier": the image of the screens as shown, with a caption line, and the
// kept recording as a spreadsheet table. Each goes through the save dialog (documents
// folder, a name from the date and time), is written whole or not at all, and leaves the
// recording running as it was.
#include "export/file_names.h"
#include "export/save_whole.h"
#include "export/screens_image.h"
#include "main_window/ukestrane.h"
#include "recording/csv.h"
#include "recording/names.h"
#include "recording/readout_text.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>

namespace {

QString saveDialog(QWidget *parent, const QString &caption, const QString &proposed,
                   const QString &filter) {
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter, nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

} // namespace

QString TFormKestrane::imageCaption(const QDateTime &when) const {
    const QLocale french(QLocale::French, QLocale::France);
    QString caption =
        QString::fromUtf8("Expérience de Kestrane, %1 à %2 — %3, %4, échelle temporelle %5")
            .arg(french.toString(when.date(), QStringLiteral("d MMMM yyyy")),
                 when.time().toString(QStringLiteral("HH:mm")),
                 QString::fromStdString(recording::animalName(Model.Preparation)),
                 QString::fromStdString(recording::fibreName(electrode())),
                 QString::fromStdString(recording::timeScaleName(Sweep.PasTemporel)));
    if (keptTrace_)
        caption += QStringLiteral(" — ") + keptTrace_->legend;
    const std::string line = recording::readoutLine(readout(), decimalSeparator_.toStdString());
    if (!line.empty())
        caption += QStringLiteral(" — ") + QString::fromStdString(line);
    return caption;
}

void TFormKestrane::Enregistrerlimagedescrans1Click() {
    // What the window shows now, taken before the dialog; the recording goes on meanwhile.
    Tampon1Click();
    const QDateTime now = QDateTime::currentDateTime();
    QFont captionFont = font();
    captionFont.setPointSize(9);
    const QRect screens = ImageOscilloN.united(ImageOscilloT).united(ImageOscilloE);
    const QByteArray png = exporting::pngBytes(
        exporting::screensImage(ClientArea->kept(), screens, imageCaption(now), captionFont));
    exportFile(QStringLiteral("png"), QString::fromUtf8("Enregistrer l'image des écrans"),
               QString::fromUtf8("Images PNG (*.png)"), png);
}

void TFormKestrane::ExporterlenregistrementCSV1Click() {
    const std::string text = recording::csvText(KeptRecording, decimalSeparator_.toStdString());
    exportFile(QStringLiteral("csv"), QString::fromUtf8("Exporter l'enregistrement (CSV)"),
               QString::fromUtf8("Tableaux CSV (*.csv)"),
               QByteArray(text.data(), qsizetype(text.size())));
}

void TFormKestrane::exportFile(const QString &extension, const QString &caption,
                               const QString &filter, const QByteArray &bytes) {
    const QString proposed = exporting::defaultExportPath(QDateTime::currentDateTime(), extension);
    const QString path = chooseExportFile ? chooseExportFile(caption, proposed, filter)
                                          : saveDialog(this, caption, proposed, filter);
    Tampon1Click(); // as after every modal window
    if (path.isEmpty())
        return; // cancelled
    const QString failure = exporting::saveWhole(path, bytes);
    if (failure.isEmpty())
        return;
    if (showExportError)
        showExportError(failure);
    else
        QMessageBox::warning(this, QApplication::applicationDisplayName(), failure);
    Tampon1Click();
}
