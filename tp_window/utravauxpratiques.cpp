/*
 * Shows the practical-work exercises of a movie folder: the exercise list on the left; the
 * selected exercise's instructions, answer field and verdict on the right; a report button below.
 * Exercises are read once, at construction. progress_ keeps one Progress per exercise, indexed by
 * list row, and the handlers read and write it through the current row. Cursor values, the
 * recording and the screen picture come from callbacks in sources_, each called only when set. The
 * report is built from progress_ and written by tp::writeReport.
 */
#include "tp_window/utravauxpratiques.h"

#include "exercises/evaluation.h"
#include "exercises/french.h"
#include "tp_window/report_pdf.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

QString fromStd(const std::string &s) {
    return QString::fromStdString(s);
}

exercises::ExerciseSet readExercises(const QString &movieFolder) {
    // The exercise file sits in the movie folder; when it is missing, chooseExercises gets no text
    // and no message.
    QFile file(QDir(movieFolder).filePath(QString::fromLatin1(exercises::ExerciseFileName)));
    if (!file.exists())
        return exercises::chooseExercises(std::nullopt, {});
    // The size is checked before reading, so an oversized file is refused with a message instead
    // of being loaded.
    if (file.size() > qint64(exercises::MaxExerciseFileBytes))
        return exercises::chooseExercises(std::nullopt,
                                          "le fichier est trop grand (plus de 256\u00a0Kio).");
    if (!file.open(QIODevice::ReadOnly))
        return exercises::chooseExercises(std::nullopt, "le fichier ne peut pas être lu.");
    // Reading at most one byte past the limit caps the read even if the file grew after the size
    // check.
    const QByteArray text = file.read(qint64(exercises::MaxExerciseFileBytes) + 1);
    return exercises::chooseExercises(text.toStdString(), {});
}

QString nbsp() {
    return QString(QChar(0x00a0));
}

} // namespace

TFormTravauxPratiques::TFormTravauxPratiques(const QString &movieFolder,
                                             TravauxPratiquesSources sources, QWidget *parent)
    : QWidget(parent, Qt::Window), sources_(std::move(sources)), set_(readExercises(movieFolder)) {
    setObjectName(QStringLiteral("FormTravauxPratiques"));
    setWindowTitle(QStringLiteral("Travaux pratiques"));
    // progress_ gets one entry per exercise before the list is filled, because updateItem reads
    // progress_[row].
    progress_.resize(set_.exercises.size());

    auto *layout = new QVBoxLayout(this);
    auto *nameRow = new QHBoxLayout;
    auto *nameLabel = new QLabel(QStringLiteral("&Nom de l'étudiant%1:").arg(nbsp()), this);
    Nom = new QLineEdit(this);
    Nom->setObjectName(QStringLiteral("Nom"));
    Nom->setPlaceholderText(QStringLiteral("Prénom et nom, pour le compte rendu"));
    nameLabel->setBuddy(Nom);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(Nom, 1);
    layout->addLayout(nameRow);

    MessageFichier = new QLabel(fromStd(set_.message), this);
    MessageFichier->setObjectName(QStringLiteral("MessageFichier"));
    MessageFichier->setWordWrap(true);
    MessageFichier->setStyleSheet(QStringLiteral("color: #922b21"));
    // The file message label is shown only when reading the exercises produced a message.
    MessageFichier->setVisible(!set_.message.empty());
    layout->addWidget(MessageFichier);

    auto *body = new QHBoxLayout;
    ListeExercices = new QListWidget(this);
    ListeExercices->setObjectName(QStringLiteral("ListeExercices"));
    ListeExercices->setMaximumWidth(260);
    for (size_t i = 0; i < set_.exercises.size(); ++i) {
        ListeExercices->addItem(fromStd(set_.exercises[i].titre));
        // The item is added first because updateItem fetches it by row and rewrites its text with
        // the progress mark.
        updateItem(static_cast<int>(i));
    }
    body->addWidget(ListeExercices);

    auto *detail = new QVBoxLayout;
    Consigne = new QLabel(this);
    Consigne->setObjectName(QStringLiteral("Consigne"));
    Consigne->setWordWrap(true);
    Consigne->setTextFormat(Qt::RichText);
    Consigne->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Consigne->setMinimumWidth(300);
    detail->addWidget(Consigne, 1);

    auto *answerRow = new QHBoxLayout;
    auto *answerLabel = new QLabel(QStringLiteral("&Réponse%1:").arg(nbsp()), this);
    Reponse = new QLineEdit(this);
    Reponse->setObjectName(QStringLiteral("Reponse"));
    answerLabel->setBuddy(Reponse);
    Unite = new QLabel(this);
    answerRow->addWidget(answerLabel);
    answerRow->addWidget(Reponse, 1);
    answerRow->addWidget(Unite);
    detail->addLayout(answerRow);

    auto *buttons = new QHBoxLayout;
    BoutonCurseurs = new QPushButton(QStringLiteral("Prendre la &lecture des curseurs"), this);
    BoutonCurseurs->setObjectName(QStringLiteral("BoutonCurseurs"));
    BoutonVerifier = new QPushButton(QStringLiteral("&Vérifier"), this);
    BoutonVerifier->setObjectName(QStringLiteral("BoutonVerifier"));
    buttons->addWidget(BoutonCurseurs);
    buttons->addWidget(BoutonVerifier);
    detail->addLayout(buttons);

    Verdict = new QLabel(this);
    Verdict->setObjectName(QStringLiteral("Verdict"));
    Verdict->setWordWrap(true);
    detail->addWidget(Verdict);
    body->addLayout(detail, 1);
    layout->addLayout(body, 1);

    auto *bottom = new QHBoxLayout;
    BoutonCompteRendu = new QPushButton(QStringLiteral("&Compte rendu…"), this);
    BoutonCompteRendu->setObjectName(QStringLiteral("BoutonCompteRendu"));
    MessageCompteRendu = new QLabel(this);
    MessageCompteRendu->setObjectName(QStringLiteral("MessageCompteRendu"));
    MessageCompteRendu->setWordWrap(true);
    BoutonFermer = new QPushButton(QStringLiteral("&Fermer"), this);
    BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
    bottom->addWidget(BoutonCompteRendu);
    bottom->addWidget(MessageCompteRendu, 1);
    bottom->addWidget(BoutonFermer);
    layout->addLayout(bottom);

    connect(ListeExercices, &QListWidget::currentRowChanged, this,
            &TFormTravauxPratiques::ListeExercicesCurrentRowChanged);
    connect(BoutonCurseurs, &QPushButton::clicked, this,
            &TFormTravauxPratiques::BoutonCurseursClick);
    connect(BoutonVerifier, &QPushButton::clicked, this,
            &TFormTravauxPratiques::BoutonVerifierClick);
    // Enter in the answer field checks the answer the same way the Vérifier button does.
    connect(Reponse, &QLineEdit::returnPressed, this, &TFormTravauxPratiques::BoutonVerifierClick);
    connect(BoutonCompteRendu, &QPushButton::clicked, this,
            &TFormTravauxPratiques::BoutonCompteRenduClick);
    connect(BoutonFermer, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window through a window shortcut of its own.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // Selecting row 0 after the connections fires currentRowChanged, which fills the detail. With
    // no exercises no row is current, and each handler returns on row < 0.
    if (!set_.exercises.empty())
        ListeExercices->setCurrentRow(0);
    resize(640, 460);
}

// Asks for a PDF destination with a save dialog that starts at the suggested path, and returns an
// empty string on cancel.
QString TFormTravauxPratiques::fileDialog(QWidget *parent, const QString &suggested) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Enregistrer le compte rendu"),
                                        suggested, QStringLiteral("Document PDF (*.pdf)"));
}

void TFormTravauxPratiques::ListeExercicesCurrentRowChanged(int row) {
    showExercise(row);
}

void TFormTravauxPratiques::showExercise(int row) {
    // row is −1 when the list has no current item; the answer controls are then disabled and the
    // instructions cleared.
    const bool valid = row >= 0 && row < int(set_.exercises.size());
    Reponse->setEnabled(valid);
    BoutonCurseurs->setEnabled(valid);
    BoutonVerifier->setEnabled(valid);
    if (!valid) {
        Consigne->clear();
        return;
    }
    const exercises::Exercise &e = set_.exercises[size_t(row)];
    // Each part is HTML-escaped, because Consigne shows rich text.
    auto part = [](const QString &heading, const std::string &text) {
        return QStringLiteral("<p><b>%1%2:</b> %3</p>")
            .arg(heading, nbsp(), fromStd(text).toHtmlEscaped());
    };
    Consigne->setText(QStringLiteral("<h3>%1</h3>").arg(fromStd(e.titre).toHtmlEscaped()) +
                      part(QStringLiteral("But"), e.but) +
                      part(QStringLiteral("Préparation"), e.preparation) +
                      part(QStringLiteral("Manipulation"), e.manipulation) +
                      part(QStringLiteral("À mesurer"), e.aMesurer));
    Unite->setText(fromStd(exercises::measureUnit(e.mesure)));
    const tp::Progress &p = progress_[size_t(row)];
    Reponse->setText(p.answer);
    // A colour is given only for an answered exercise. An unanswered one shows its stored message,
    // if any, on the neutral background.
    showVerdict(p.message, p.answered ? std::optional(p.verdict) : std::nullopt);
}

// The verdict's text on a background of its own: green accepted, orange to be revised,
// blue for what to record or to do first.
void TFormTravauxPratiques::showVerdict(const QString &text,
                                        std::optional<exercises::Verdict> verdict) {
    Verdict->setText(text);
    QString background = QStringLiteral("#d6eaf8");
    if (verdict == exercises::Verdict::Accepted)
        background = QStringLiteral("#d5f5e3");
    else if (verdict == exercises::Verdict::Refused)
        background = QStringLiteral("#fdebd0");
    // Empty text clears the style, so no empty coloured box is left showing.
    Verdict->setStyleSheet(text.isEmpty() ? QString()
                                          : QStringLiteral("background: %1; color: #1b2631; "
                                                           "padding: 6px")
                                                .arg(background));
}

void TFormTravauxPratiques::updateItem(int row) {
    const tp::Progress &p = progress_[size_t(row)];
    // The mark is ○ when not answered, ✔ when accepted and ● for any other answered verdict; the
    // tooltip and the accessible text repeat the state in words.
    QString mark = QStringLiteral("○ ");
    if (p.answered)
        mark =
            p.verdict == exercises::Verdict::Accepted ? QStringLiteral("✔ ") : QStringLiteral("● ");
    QListWidgetItem *item = ListeExercices->item(row);
    item->setText(mark + fromStd(set_.exercises[size_t(row)].titre));
    const QString state =
        !p.answered ? QStringLiteral("non traité") : fromStd(exercises::verdictName(p.verdict));
    item->setToolTip(state);
    item->setData(Qt::AccessibleTextRole,
                  fromStd(set_.exercises[size_t(row)].titre) + QStringLiteral(", ") + state);
}

void TFormTravauxPratiques::BoutonCurseursClick() {
    const int row = ListeExercices->currentRow();
    if (row < 0)
        return;
    // When there is no cursorValue callback, or it gives no value, the student is told how to
    // place the cursors.
    const std::optional<double> value =
        sources_.cursorValue ? sources_.cursorValue(set_.exercises[size_t(row)]) : std::nullopt;
    if (!value) {
        showVerdict(QStringLiteral("Placez d'abord les curseurs de mesure sur les écrans d'un "
                                   "enregistrement en pause%1: le curseur A (clic) sur le "
                                   "point à lire, et le curseur B (clic droit) pour un écart.")
                        .arg(nbsp()),
                    std::nullopt);
        return;
    }
    // The value is written in French number format, and focus moves to the field so that Enter
    // checks it.
    Reponse->setText(fromStd(exercises::frenchNumber(*value)));
    Reponse->setFocus();
}

void TFormTravauxPratiques::BoutonVerifierClick() {
    const int row = ListeExercices->currentRow();
    if (row < 0)
        return;
    const std::optional<double> answer = exercises::parseNumber(Reponse->text().toStdString());
    // A text that parseNumber rejects leaves progress untouched and shows a hint with the unit.
    if (!answer) {
        showVerdict(QStringLiteral("Tapez un nombre, par exemple 32 ou 10,5%1; l'unité est %2.")
                        .arg(nbsp(), Unite->text()),
                    std::nullopt);
        return;
    }
    const exercises::Exercise &e = set_.exercises[size_t(row)];
    const exercises::Recording recording =
        sources_.recording ? sources_.recording() : exercises::Recording{};
    const exercises::Evaluation v = exercises::evaluate(e, recording, *answer);
    tp::Progress &p = progress_[size_t(row)];
    // A request to record first is not an answer: an earlier verdict stays.
    if (v.verdict != exercises::Verdict::RecordFirst || !p.answered) {
        p.answered = v.verdict != exercises::Verdict::RecordFirst;
        p.answer = Reponse->text().trimmed();
        p.verdict = v.verdict;
        p.expected = v.expected;
        p.message = fromStd(v.message);
        // The screens are captured only for an accepted answer, the only case the report shows a
        // picture for.
        p.screens = v.verdict == exercises::Verdict::Accepted && sources_.screens
                        ? sources_.screens()
                        : QImage();
    }
    // RecordFirst is shown on the neutral background, like the other hints.
    showVerdict(fromStd(v.message), v.verdict == exercises::Verdict::RecordFirst
                                        ? std::nullopt
                                        : std::optional(v.verdict));
    updateItem(row);
}

void TFormTravauxPratiques::BoutonCompteRenduClick() {
    const QString student = Nom->text().trimmed();
    // The report needs a name; without one, focus goes to the name field.
    if (student.isEmpty()) {
        MessageCompteRendu->setText(
            QStringLiteral("Tapez d'abord votre nom en haut de la fenêtre."));
        Nom->setFocus();
        return;
    }
    QString suggested = QStringLiteral("compte_rendu_") + student + QStringLiteral(".pdf");
    suggested.replace(QRegularExpression(QStringLiteral("[\\s/\\\\:*?\"<>|]+")),
                      QStringLiteral("_"));
    const QString home = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = sources_.chooseReportFile(this, QDir(home).filePath(suggested));
    // An empty path ends the action without any message.
    if (path.isEmpty())
        return;
    std::vector<tp::ReportEntry> entries;
    // Each entry holds its own copy of the exercise and its progress as they are at this moment.
    for (size_t i = 0; i < set_.exercises.size(); ++i)
        entries.push_back({set_.exercises[i], progress_[i]});
    // The date is written in French long format.
    const QString date =
        QLocale(QLocale::French).toString(QDate::currentDate(), QLocale::LongFormat);
    QString error;
    // On success the message shows the native path in guillemets; on failure it shows
    // writeReport's French sentence.
    if (tp::writeReport(path, student, date, entries, &error))
        MessageCompteRendu->setText(QStringLiteral("Compte rendu enregistré dans «%1%2%1».")
                                        .arg(nbsp(), QDir::toNativeSeparators(path)));
    else
        MessageCompteRendu->setText(
            QStringLiteral("Le compte rendu n'a pas été enregistré%1: %2").arg(nbsp(), error));
}
