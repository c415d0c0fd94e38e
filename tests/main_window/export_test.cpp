// The exports of "&Fichier": the table of the kept recording and the image of the screens
// as shown, through the save dialog's seam; a folder that cannot be written leaves no file
// and says so; an export leaves a running recording as it was.
#include "main_window/readout_box.h"
#include "main_window_fixture.h"
#include "recording/csv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

// Runs the exports with Timer1 stopped and both seams replaced: the save dialog returns `chosen`
// after recording the proposed path and filter, and errors land in `messages` instead of a box.
class Export : public MainWindowTest {
public:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        // With the timer stopped, the only ticks are those record() and whileAsked drive, so
        // sample counts and sweep positions are exact.
        window->Timer1->stop();
        ASSERT_TRUE(folder.isValid());
        // Runs whileAsked before answering, which stands for the timer ticking behind the open
        // dialog; the return value is the path the export then writes to.
        window->chooseExportFile = [this](const QString &, const QString &proposed,
                                          const QString &filter) {
            proposals << proposed;
            filters << filter;
            if (whileAsked)
                whileAsked();
            return chosen;
        };
        // Collecting messages instead of showing them keeps a modal box from blocking the test and
        // lets it count them.
        window->showExportError = [this](const QString &message) { messages << message; };
    }

    // Starts a recording and drives `ticks` ticks with a stretch that climbs by one every two
    // ticks and wraps after 6: k = 0,1 give 0, k = 2,3 give 1, k = 14 gives 0 again.
    void record(int ticks) {
        window->Demarrer1Click();
        for (int k = 0; k < ticks; ++k) {
            apparatus()->variables["etirement"] = QString::number((k / 2) % 7);
            window->Timer1Timer();
        }
    }

    QByteArray read(const QString &path) {
        QFile file(path);
        // An unreadable or missing file yields an empty array, so a failed export shows up as a
        // mismatch and not a crash.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    QString chosen;
    std::function<void()> whileAsked;
    QStringList proposals, filters, messages;
};

TEST_F(Export, TheRecordingAsATableInTheDocumentsFolderByDefault) {
    // 25 ticks then a pause, so the kept recording holds 25 samples.
    record(25);
    window->Reprendrelenregistrement1Click();
    chosen = folder.filePath("mesures.csv");
    window->ExporterlenregistrementCSV1Click();
    const QByteArray written = read(chosen);
    // The expected table uses the system locale's decimal point, the same separator the export
    // must use.
    const std::string expected =
        recording::csvText(window->KeptRecording, QLocale::system().decimalPoint().toStdString());
    EXPECT_EQ(written.toStdString(), expected);
    EXPECT_TRUE(written.startsWith("\xEF\xBB\xBF"));
    // 26 lines: one per sample for the 25 ticks, plus one more.
    EXPECT_EQ(written.count('\n'), 26);
    EXPECT_TRUE(messages.isEmpty());

    ASSERT_EQ(proposals.size(), 1);
    const QFileInfo proposed(proposals[0]);
    // The proposed name must be "kestrane-", then groups of four, two, two and four digits, then
    // ".csv".
    EXPECT_TRUE(QRegularExpression("^kestrane-\\d{4}-\\d{2}-\\d{2}-\\d{4}\\.csv$")
                    .match(proposed.fileName())
                    .hasMatch())
        << proposed.fileName().toStdString();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Either the documents folder or the home folder is accepted as the proposed folder.
    EXPECT_TRUE(proposed.absolutePath() == QDir(documents).absolutePath() ||
                proposed.absolutePath() == QDir::home().absolutePath())
        << proposed.absolutePath().toStdString();
    EXPECT_EQ(filters[0], QString::fromUtf8("Tableaux CSV (*.csv)"));
}

TEST_F(Export, TheImageHoldsTheScreensAsShownAndACaption) {
    record(30);
    window->Reprendrelenregistrement1Click();
    // The exported image's screen area is the bounding rectangle of the three screens, so its
    // width must equal this union's.
    const QRect screens =
        window->ImageOscilloN.united(window->ImageOscilloT).united(window->ImageOscilloE);

    // Without measures, the image's screen area is the pictures as copied.
    chosen = folder.filePath("plain.png");
    window->Enregistrerlimagedescrans1Click();
    QImage plain(chosen);
    ASSERT_FALSE(plain.isNull());
    plain = plain.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(plain.width(), screens.width());
    // Each screen's rectangle is shifted by the union's top-left into image coordinates and
    // compared with that screen's picture.
    for (const auto &[place, picture] : {std::pair{window->ImageOscilloE, &window->Screens.E},
                                         std::pair{window->ImageOscilloT, &window->Screens.T},
                                         std::pair{window->ImageOscilloN, &window->Screens.N}})
        EXPECT_EQ(plain.copy(place.translated(-screens.topLeft())),
                  picture->image().convertToFormat(QImage::Format_RGB32));

    // With a kept trace and two cursors: the window as it shows them, and their read-out in
    // the caption.
    window->Garderlatrace1Click();
    // Left click places cursor A at column 40 and right click places B at column 120 on the
    // tension screen.
    QTest::mouseClick(window->ClientArea, Qt::LeftButton, {},
                      window->ImageOscilloT.topLeft() + QPoint(40, 20));
    QTest::mouseClick(window->ClientArea, Qt::RightButton, {},
                      window->ImageOscilloT.topLeft() + QPoint(120, 20));
    chosen = folder.filePath("measured.png");
    window->Enregistrerlimagedescrans1Click();
    QImage measured(chosen);
    ASSERT_FALSE(measured.isNull());
    measured = measured.convertToFormat(QImage::Format_RGB32);
    // With overlays present, the image's screen area equals what the window shows, not the bare
    // pictures, and so differs from the first export.
    EXPECT_EQ(measured.copy(QRect(QPoint(0, 0), screens.size())),
              window->ClientArea->kept().copy(screens).convertToFormat(QImage::Format_RGB32));
    EXPECT_NE(measured.copy(QRect(QPoint(0, 0), screens.size())),
              plain.copy(QRect(QPoint(0, 0), screens.size())));
    // The caption band: white, with dark text.
    ASSERT_GT(measured.height(), screens.height() + 10);
    int dark = 0;
    // Counts pixels under gray 100 in the band below the screens; more than 100 of them is taken
    // as text being drawn there.
    for (int y = screens.height(); y < measured.height(); ++y)
        for (int x = 0; x < measured.width(); ++x)
            dark += qGray(measured.pixel(x, y)) < 100;
    EXPECT_GT(dark, 100);
    // Passing a fixed date makes the caption comparable; after it come the experiment's state and,
    // with a kept trace, "Trace gardée".
    const QString caption = window->imageCaption(QDateTime(QDate(2026, 12, 15), QTime(14, 32)));
    EXPECT_TRUE(caption.startsWith(QString::fromUtf8(
        "Expérience de Kestrane, 15 décembre 2026 à 14:32 — chat décérébré, fibre II, "
        "échelle temporelle normale — Trace gardée")))
        << caption.toStdString();
    EXPECT_TRUE(caption.contains(QString::fromUtf8("A\u00a0: "))) << caption.toStdString();
    EXPECT_TRUE(caption.contains(QString::fromUtf8("B \u2212 A\u00a0: ")));
    EXPECT_EQ(filters.last(), QString::fromUtf8("Images PNG (*.png)"));
}

TEST_F(Export, AFolderThatCannotBeWrittenLeavesNoFileAndSaysSo) {
    record(5);
    QDir(folder.path()).mkdir("ferme");
    const QString closed = folder.filePath("ferme");
    // The owner can list and enter the folder but not write into it.
    QFile::setPermissions(closed, QFile::ReadOwner | QFile::ExeOwner);
    // Permissions do not hold back the superuser; /proc is closed to everyone.
    const QString closedFolder = ::geteuid() == 0 ? QStringLiteral("/proc") : closed;
    for (const char *file : {"image.png", "mesures.csv"}) {
        SCOPED_TRACE(file);
        chosen = QDir(closedFolder).filePath(QString::fromLatin1(file));
        // Cleared each round so each export's own error is checked as the single message.
        messages.clear();
        if (chosen.endsWith(".png"))
            window->Enregistrerlimagedescrans1Click();
        else
            window->ExporterlenregistrementCSV1Click();
        EXPECT_FALSE(QFile::exists(chosen));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(QString::fromUtf8("Le fichier «\u00a0") +
                                           QDir::toNativeSeparators(chosen)))
            << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8("n'a pas été enregistré")));
        // record() left the recording running, and a failed export must not stop it.
        EXPECT_TRUE(window->Sweep.Enregistrement);
    }
    // The trailing `*` also matches names that merely begin with a target name, so no partially
    // written leftover may stay either.
    EXPECT_TRUE(QDir(closedFolder).entryList(QStringList{"*.png*", "*.csv*"}).isEmpty());
    // Write permission is restored so QTemporaryDir can remove the folder when the fixture is
    // destroyed.
    QFile::setPermissions(closed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(Export, ARunningRecordingGoesOnWhileTheDialogIsOpen) {
    record(10);
    const std::size_t before = window->KeptRecording.size();
    const int32_t position = window->Sweep.PositionBalayage;
    // The timer ticks on behind the modal dialog.
    whileAsked = [this] {
        for (int k = 0; k < 3; ++k)
            window->Timer1Timer();
    };
    chosen = folder.filePath("pendant.csv");
    window->ExporterlenregistrementCSV1Click();
    EXPECT_TRUE(window->Sweep.Enregistrement);
    EXPECT_EQ(window->KeptRecording.size(), before + 3);
    // Each tick moves the sweep by the default step of 8 pixels, so three ticks advance it 24.
    EXPECT_EQ(window->Sweep.PositionBalayage, position + 3 * 8);
    // The table is the recording as it stood when asked.
    EXPECT_EQ(read(chosen).count('\n'), qsizetype(before) + 1);
    chosen = folder.filePath("pendant.png");
    window->Enregistrerlimagedescrans1Click();
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_TRUE(window->Sweep.Enregistrement);
    // The image export's dialog ran three more ticks, six in all since `before`.
    EXPECT_EQ(window->KeptRecording.size(), before + 6);
}

} // namespace
