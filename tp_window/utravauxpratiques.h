#pragma once
// The "Travaux pratiques" window: the exercises (goal, set-up, what to do, what to measure),
// the student's answer typed or taken from the measuring cursors, the verdict computed from
// the student's own recording, and the "Compte rendu" in PDF.
//
// It is a window of its own and not modal: the student records in the main window while it
// is open. Closing it hides it; what the student did stays for the whole run.

#include "exercises/evaluation.h"
#include "exercises/exercise_file.h"
#include "exercises/recording.h"
#include "tp_window/progress.h"

#include <QImage>
#include <QMap>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// What the window reads from the rest of the program; tests give their own.
struct TravauxPratiquesSources {
    // The student's kept recording.
    std::function<exercises::Recording()> recording;
    // What the measuring cursors read for this exercise's measure, none when they read nothing.
    std::function<std::optional<double>(const exercises::Exercise &)> cursorValue;
    // The picture of the three screens.
    std::function<QImage()> screens;
    // The file the report goes to, "" when the student gives up (Qt's file dialog).
    std::function<QString(QWidget *parent, const QString &suggested)> chooseReportFile;
};

class TFormTravauxPratiques : public QWidget {
    Q_OBJECT
public:
    // Reads the exercise file in `movieFolder` (the built-in set where there is none or it
    // is faulty, with the faults shown at the top of the window).
    TFormTravauxPratiques(const QString &movieFolder, TravauxPratiquesSources sources,
                          QWidget *parent = nullptr);

    static QString fileDialog(QWidget *parent, const QString &suggested);

    // Components.
    QLineEdit *Nom = nullptr;
    QLabel *MessageFichier = nullptr;
    QListWidget *ListeExercices = nullptr;
    QLabel *Consigne = nullptr;
    QLineEdit *Reponse = nullptr;
    QLabel *Unite = nullptr;
    QPushButton *BoutonCurseurs = nullptr;
    QPushButton *BoutonVerifier = nullptr;
    QLabel *Verdict = nullptr;
    QPushButton *BoutonCompteRendu = nullptr;
    QLabel *MessageCompteRendu = nullptr;
    QPushButton *BoutonFermer = nullptr;

    // Handlers.
    void ListeExercicesCurrentRowChanged(int row);
    void BoutonCurseursClick();
    void BoutonVerifierClick();
    void BoutonCompteRenduClick();

    const std::vector<exercises::Exercise> &exercises() const { return set_.exercises; }
    const tp::Progress &progress(int index) const { return progress_[index]; }

private:
    void showExercise(int row);
    void updateItem(int row);
    void showVerdict(const QString &text, std::optional<exercises::Verdict> verdict);

    TravauxPratiquesSources sources_;
    exercises::ExerciseSet set_;
    std::vector<tp::Progress> progress_;
};
