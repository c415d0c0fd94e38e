// The "Travaux pratiques" window with recordings made through the real model: an answer
// typed or taken from the cursors, the verdicts, the progress kept, the faults of a
// teacher's file, and the report in PDF read back with poppler's tools.
#include "exercises/builtin.h"
#include "tests/exercises/bench.h"
#include "tp_window/utravauxpratiques.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using exercises_test::Bench;

// Each test gets a fresh fixture and temporary folder. The lambdas in sources read the fixture's
// fields when they are called, not when SetUp runs. A test can therefore change recording, cursor
// or reportPath between two clicks, and the window sees the new value.
class TpWindowTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // Captures this and returns the recording as it stands at each call, so a later assignment
        // in a test applies to the next check.
        sources.recording = [this] { return recording; };
        // The cursor stays empty until a test sets it. The window then answers "Placez d'abord les
        // curseurs", as the cursor test checks.
        sources.cursorValue = [this](const exercises::Exercise &) { return cursor; };
        // Every call returns the same 200×120 dark cyan picture. An accepted verdict thus has
        // non-null screens, and the report can hold one picture per accepted measurement.
        sources.screens = [] {
            QImage image(200, 120, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            return image;
        };
        // Keeps the name the window suggests so a test can check it, and returns reportPath. The
        // last test clears reportPath to act as a dialog the student gave up.
        sources.chooseReportFile = [this](QWidget *, const QString &suggested) {
            suggestedFile = suggested;
            return reportPath;
        };
    }

    // The window is built on the empty temporary folder, so it has no teacher's file and uses the
    // built-in set unless a test writes one first. Waiting until the window is exposed makes the
    // isVisible checks and key clicks that follow meaningful.
    std::unique_ptr<TFormTravauxPratiques> open() {
        auto window = std::make_unique<TFormTravauxPratiques>(folder.path(), sources);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // Linear search of exercises() by id. A missing id adds a failure and returns -1 instead of
    // aborting, so the calling test goes on and reports its other checks.
    int rowOf(TFormTravauxPratiques &w, const std::string &id) {
        for (size_t i = 0; i < w.exercises().size(); ++i)
            if (w.exercises()[i].id == id)
                return int(i);
        ADD_FAILURE() << id;
        return -1;
    }

    // Chooses the exercise with the keyboard, types the answer and presses Return.
    void answer(TFormTravauxPratiques &w, const std::string &id, const QString &text) {
        // The list gets focus so that Home and Down move its current row. The row is reached with
        // the keyboard, and the assertion confirms that the keys landed on the target row.
        w.ListeExercices->setFocus();
        const int target = rowOf(w, id);
        QTest::keyClick(w.ListeExercices, Qt::Key_Home);
        for (int i = 0; i < target; ++i)
            QTest::keyClick(w.ListeExercices, Qt::Key_Down);
        ASSERT_EQ(w.ListeExercices->currentRow(), target);
        w.Reponse->setFocus();
        // Selecting all first makes the typed text replace the earlier answer rather than append
        // to it, for example "50" after "32".
        w.Reponse->selectAll();
        QTest::keyClicks(w.Reponse, text);
        QTest::keyClick(w.Reponse, Qt::Key_Return);
    }

    // Runs the pdftotext tool named by the PDFTOTEXT macro. The "-" sends the text to standard
    // output, which is read back. simplified() collapses line breaks, so a title split over two
    // lines still matches.
    QString pdfText(const QString &path) {
        QProcess p;
        p.start(QStringLiteral(PDFTOTEXT), {path, QStringLiteral("-")});
        // Allows a minute for the tool. A failure only records an expectation, and the output read
        // is then empty.
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        // The ligatures of the font ("ﬁ") read as their letters; lines joined.
        return QString::fromUtf8(p.readAllStandardOutput())
            .normalized(QString::NormalizationForm_KC)
            .simplified();
    }

    QTemporaryDir folder;
    TravauxPratiquesSources sources;
    exercises::Recording recording;
    std::optional<double> cursor;
    // reportPath is what the file dialog returns, and suggestedFile is what the window proposed to
    // it.
    QString reportPath, suggestedFile;
};

TEST_F(TpWindowTest, ShowsEachExerciseWithItsInstructions) {
    auto w = open();
    ASSERT_EQ(w->ListeExercices->count(), int(exercises::builtinExercises().size()));
    // With no file in the folder, the file message stays hidden.
    EXPECT_FALSE(w->MessageFichier->isVisible()) << "no file: the built-in set, without a word";
    w->ListeExercices->setCurrentRow(rowOf(*w, "fibre_II_2mm"));
    const QString text = w->Consigne->text();
    for (const char *part : {"But", "Préparation", "Manipulation", "À mesurer", "fibre II"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    EXPECT_EQ(w->Unite->text(), QStringLiteral("imp/s"));
}

// Without a recording, the answer is not judged at all. With one, "50" is refused and marked "● ",
// and "31,5" is accepted with a decimal comma and marked "✔ ". The stored progress follows each
// verdict.
TEST_F(TpWindowTest, VerdictsOnTheStudentsRecordingAndTheProgressKept) {
    auto w = open();
    const int row = rowOf(*w, "reflexe_decerebre");
    answer(*w, "reflexe_decerebre", QStringLiteral("32"));
    EXPECT_TRUE(w->Verdict->text().startsWith(QStringLiteral("Enregistrez d'abord")));
    EXPECT_FALSE(w->progress(row).answered) << "nothing to judge yet";

    recording = Bench().hold(10).fast(8).hold(30).recording;
    answer(*w, "reflexe_decerebre", QStringLiteral("50"));
    EXPECT_TRUE(w->Verdict->text().startsWith(QStringLiteral("Réponse à revoir")));
    EXPECT_EQ(w->progress(row).verdict, exercises::Verdict::Refused);
    EXPECT_TRUE(w->ListeExercices->item(row)->text().startsWith(QStringLiteral("● ")));

    answer(*w, "reflexe_decerebre", QStringLiteral("31,5"));
    EXPECT_TRUE(w->Verdict->text().startsWith(QStringLiteral("Réponse acceptée")));
    EXPECT_EQ(w->progress(row).verdict, exercises::Verdict::Accepted);
    EXPECT_FALSE(w->progress(row).screens.isNull()) << "the screens kept for the report";
    EXPECT_TRUE(w->ListeExercices->item(row)->text().startsWith(QStringLiteral("✔ ")));

    // Another exercise, then back: the answer and the verdict are still there; the window
    // closed and opened again keeps them too.
    w->ListeExercices->setCurrentRow(rowOf(*w, "repos"));
    // "repos" has no answer of its own, so the field shows empty there.
    EXPECT_TRUE(w->Reponse->text().isEmpty());
    // Closing only hides the window. The progress belongs to the window object and survives a new
    // showing.
    w->close();
    w->show();
    w->ListeExercices->setCurrentRow(row);
    EXPECT_EQ(w->Reponse->text(), QStringLiteral("31,5"));
    EXPECT_TRUE(w->Verdict->text().startsWith(QStringLiteral("Réponse acceptée")));

    // A later recording that lacks the hold does not undo the verdict.
    recording = Bench().at(0, 20).recording;
    // The new recording yields the "record first" message, but the stored Accepted verdict is left
    // as it was.
    answer(*w, "reflexe_decerebre", QStringLiteral("32"));
    EXPECT_TRUE(w->Verdict->text().startsWith(QStringLiteral("Enregistrez d'abord")));
    EXPECT_EQ(w->progress(row).verdict, exercises::Verdict::Accepted);
}

TEST_F(TpWindowTest, AnswerTakenFromTheCursorsWithOneClick) {
    auto w = open();
    w->ListeExercices->setCurrentRow(rowOf(*w, "repos"));
    // The first click comes with the cursor still unset, so there is nothing to take.
    QTest::mouseClick(w->BoutonCurseurs, Qt::LeftButton);
    EXPECT_TRUE(w->Verdict->text().startsWith(QStringLiteral("Placez d'abord les curseurs")));
    cursor = 7.96;
    QTest::mouseClick(w->BoutonCurseurs, Qt::LeftButton);
    // The cursor at 7.96 becomes the answer "8", rounded by the window for this exercise.
    EXPECT_EQ(w->Reponse->text(), QStringLiteral("8"));
    recording = Bench().at(0, 25).recording;
    // The verify button judges the answer already in the field against the recording set just
    // before.
    QTest::mouseClick(w->BoutonVerifier, Qt::LeftButton);
    EXPECT_TRUE(w->Verdict->text().startsWith(QStringLiteral("Réponse acceptée")));
}

TEST_F(TpWindowTest, ANonNumberIsNotJudged) {
    auto w = open();
    answer(*w, "repos", QStringLiteral("huit"));
    // A word is not parsed as a number, so nothing is judged or marked as answered.
    EXPECT_TRUE(w->Verdict->text().startsWith(QStringLiteral("Tapez un nombre")));
    EXPECT_FALSE(w->progress(0).answered);
}

TEST_F(TpWindowTest, AFaultyFileIsShownAndTheBuiltInSetUsed) {
    QFile file(folder.filePath(QStringLiteral("travaux_pratiques.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[exercice]\nid = x\ndurée = 3\n");
    file.close();
    auto w = open();
    EXPECT_TRUE(w->MessageFichier->isVisible());
    // The message gives the line and the key with the non-breaking spaces of French typography.
    // The exercises fall back to the built-in set as a whole.
    EXPECT_TRUE(w->MessageFichier->text().contains(
        QString::fromUtf8("ligne 3\u00a0: clé inconnue «\u00a0durée\u00a0»")))
        << w->MessageFichier->text().toStdString();
    EXPECT_EQ(w->exercises(), exercises::builtinExercises());
}

TEST_F(TpWindowTest, TheReportHoldsTheNameTheAnswersAndTheAcceptedPictures) {
    auto w = open();
    // One recording serves both fibre exercises. "13" is accepted for 2 mm and "9,5" is refused
    // for 4 mm.
    recording = Bench(1, model::Electrode::II).hold(5).at(4, 20).at(8, 25).recording;
    answer(*w, "fibre_II_2mm", QStringLiteral("13"));
    answer(*w, "fibre_II_4mm", QStringLiteral("9,5"));
    ASSERT_EQ(w->progress(rowOf(*w, "fibre_II_2mm")).verdict, exercises::Verdict::Accepted);

    reportPath = folder.filePath(QStringLiteral("rapport.pdf"));
    // A report asked for without a name writes nothing and asks for the name.
    QTest::mouseClick(w->BoutonCompteRendu, Qt::LeftButton);
    EXPECT_TRUE(
        w->MessageCompteRendu->text().startsWith(QStringLiteral("Tapez d'abord votre nom")));
    EXPECT_FALSE(QFile::exists(reportPath));

    QTest::keyClicks(w->Nom, QStringLiteral("Élise Durand"));
    QTest::mouseClick(w->BoutonCompteRendu, Qt::LeftButton);
    // The suggested file name comes from the typed name, with the space turned into an underscore
    // and the accent kept.
    EXPECT_TRUE(suggestedFile.endsWith(QStringLiteral("compte_rendu_Élise_Durand.pdf")));
    ASSERT_TRUE(QFile::exists(reportPath)) << w->MessageCompteRendu->text().toStdString();
    EXPECT_TRUE(
        w->MessageCompteRendu->text().startsWith(QStringLiteral("Compte rendu enregistré")));

    const QString text = pdfText(reportPath);
    // The report text must hold the name, the exercise title, both answers and their verdicts, and
    // the other expected phrases.
    for (const char *expected :
         {"Élise Durand", "Fibre II : la décharge suit la longueur (2 mm)", "13", "acceptée", "9,5",
          "à revoir", "21 imp/s", "Non traité", "Valeur attendue"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected).simplified())) << expected << "\n"
                                                                             << text.toStdString();

    QProcess images;
    // pdfimages -list prints two header lines, then one line per image. rows.size() - 2 counts the
    // images.
    images.start(QStringLiteral(PDFIMAGES), {QStringLiteral("-list"), reportPath});
    ASSERT_TRUE(images.waitForFinished(60000));
    const QStringList rows =
        QString::fromUtf8(images.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(rows.size() - 2, 1) << "one accepted measurement, one picture of the screens";
}

TEST_F(TpWindowTest, AReportThatCannotBeWrittenLeavesNoFileAndSaysSo) {
    auto w = open();
    QTest::keyClicks(w->Nom, QStringLiteral("Lea Martin"));
    // The folder "absent" does not exist, so writing the report fails and no file is left behind.
    reportPath = folder.filePath(QStringLiteral("absent/rapport.pdf"));
    QTest::mouseClick(w->BoutonCompteRendu, Qt::LeftButton);
    EXPECT_TRUE(w->MessageCompteRendu->text().startsWith(
        QStringLiteral("Le compte rendu n'a pas été enregistré")));
    EXPECT_FALSE(QFile::exists(reportPath));

    // Given up in the dialog: nothing written, nothing said.
    reportPath.clear();
    // The message is cleared first, so an empty message afterwards proves that the click wrote
    // nothing.
    w->MessageCompteRendu->clear();
    QTest::mouseClick(w->BoutonCompteRendu, Qt::LeftButton);
    EXPECT_TRUE(w->MessageCompteRendu->text().isEmpty());
}

} // namespace
