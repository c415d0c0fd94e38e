#pragma once
// The main window: three oscilloscope screens above the apparatus movie, the control-panel
// movie on the right, the menu with its shortcuts, and the 100 ms timer that drives the
// model and the recording.
//
// The window's files, by concern: ukestrane.cpp (creation, activation, closing),
// menu.cpp (the menu table), tick.cpp (the timer: model step, then sweep step),
// screens.cpp (clearing, copying, colours, time scales, recording controls),
// commands.cpp (the movies' commands, the animal and fibre choices, the auxiliary windows).

#include "display/display.h"
#include "exercises/recording.h"
#include "model/model.h"
#include "movie_host/movie_control.h"
#include "toolkit/client_area.h"
#include "toolkit/form.h"
#include "toolkit/menu.h"

#include <QRect>
#include <functional>

class QFrame;
class QTimer;
class TFormTravauxPratiques;
namespace sound {
class Speaker;
}

// Creates the movie control of a panel; tests substitute their own.
using MovieFactory = std::function<movie_host::MovieControl *(QWidget *panel)>;
MovieFactory qmlMovieFactory();

class TFormKestrane : public toolkit::Form {
    Q_OBJECT
public:
    // Sets `reference` to the new window before anything else of the window runs.
    explicit TFormKestrane(TFormKestrane *&reference, MovieFactory movies = qmlMovieFactory());
    ~TFormKestrane() override;

    // Components.
    toolkit::ClientArea *ClientArea = nullptr;
    QFrame *Panel1 = nullptr;
    movie_host::MovieControl *FlashXP = nullptr; // apparatus movie
    QFrame *Panel2 = nullptr;
    movie_host::MovieControl *FlashMenu = nullptr; // control-panel movie
    toolkit::MenuBar *MainMenu1 = nullptr;
    QTimer *Timer1 = nullptr;
    // The three screens: where they are copied on the window, and their pictures.
    QRect ImageOscilloE, ImageOscilloT, ImageOscilloN;
    display::Screens Screens;

    // Menu items.
    toolkit::MenuItem *Fichier1, *Quitter1;
    toolkit::MenuItem *Dispositif1, *Chat1, *Retirerlechat1, *Utiliserunchatdcrbr1,
        *Utiliserunchatdmdull1, *Microlectrodes1, *fibreIa, *fibreII, *fibrem;
    toolkit::MenuItem *Ecran1, *Reset1, *EffacerEcran1, *Fonddelcran1, *blanc1, *noir1,
        *Echelletemporelle1, *tlarge1, *Large1, *Normale1, *Etroite1, *Tampon1, *Demarrer1, *stop1,
        *Reprendrelenregistrement1;
    toolkit::MenuItem *Cobaye1, *Montrer1, *Aide1, *Ensavoirplus1, *N001, *afficherN0011;

    // Experiment state.
    QString RepertoireCourant;
    model::ModelState Model;   // Etirement … Preparation, Adaptation … PatteEtireePrecedente
    display::SweepState Sweep; // PasTemporel, Enregistrement, PositionBalayage, DernierY

    // Handlers, also called directly as plain operations.
    void FormActivate();
    void FormClose();
    void Quitter1Click();
    void afficherN0011Click();
    void Timer1Timer();

    void EffacerEcran1Click();
    void Tampon1Click();
    void blanc1Click();
    void noir1Click();
    void Etroite1Click();
    void Normale1Click();
    void Large1Click();
    void tlarge1Click();
    void Demarrer1Click();
    void stop1Click();
    void Reprendrelenregistrement1Click();
    void Reset1Click();

    void FlashMenuFSCommand(const QString &command, const QString &args);
    void FlashXPFSCommand(const QString &command, const QString &args);
    void Retirerlechat1Click();
    void Utiliserunchatdcrbr1Click();
    void Utiliserunchatdmdull1Click();
    void fibreIaClick();
    void fibreIIClick();
    void fibremClick();
    void Montrer1Click();
    void Ensavoirplus1Click();

    // Travaux pratiques (travaux_pratiques.cpp): the loudspeaker on the nerve amplifier, the
    // exercises' window (made at its first opening), and their commands and keys.
    sound::Speaker *HautParleur = nullptr;
    TFormTravauxPratiques *FormTravauxPratiques = nullptr;
    exercises::Recording RecordingForExercises;
    void HautParleurClick();
    void TravauxPratiquesClick();
    bool travauxPratiquesCommand(const QString &command);

    // The electrode placement that the menu marks hold.
    model::Electrode electrode() const;

    // How many times the activation sequence has run (once per run).
    int activationCount() const { return activationCount_; }

protected:
    void onActivate() override { FormActivate(); }
    void onClose() override { FormClose(); }

private:
    void buildMenu();
    void setTimeStep(toolkit::MenuItem *item, int32_t step);
    void chooseAnimal(toolkit::MenuItem *item, const QString &movie, int32_t preparation);
    void chooseFibre(toolkit::MenuItem *item);
    void showApparatusPresentation(); // the control panel's "presenter_dispositif"
    void showHelp();                  // the control panel's "aide"
    void showPresentation(const QString &movie);
    void buildTravauxPratiques();
    void showSpeakerState();
    void recordForExercises(int32_t NombreImpulsions, bool startsRun);

    QString decimalSeparator_;
    int activationCount_ = 0;
};

extern TFormKestrane *FormKestrane;
