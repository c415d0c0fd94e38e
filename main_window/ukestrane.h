#pragma once
// The main window: three oscilloscope screens above the apparatus movie, the control-panel
// movie on the right, the menu with its shortcuts, and the 100 ms timer that drives the
// model and the recording.
//
// The window's files, by concern: ukestrane.cpp (creation, activation, closing),
// menu.cpp (the menu table), tick.cpp (the timer: model step, then sweep step),
// screens.cpp (clearing, copying, colours, time scales, recording controls),
// commands.cpp (the movies' commands, the animal and fibre choices, the auxiliary windows),
// panel_state.cpp (the state written to the control-panel movie).

#include "display/display.h"
#include "main_window/panel_state.h"
#include "model/model.h"
#include "movie_host/movie_control.h"
#include "recording/readout.h"
#include "recording/recording.h"
#include "toolkit/client_area.h"
#include "toolkit/form.h"
#include "toolkit/menu.h"

#include <QRect>
#include <functional>
#include <optional>

class QDateTime;
class QFrame;
class QShortcut;
class QTimer;
class ReadoutBox;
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
    // Every plotted tick of the recording, kept (see recording/recording.h).
    recording::Recording KeptRecording;
    // Model ticks run since creation (the clock of the kept recording).
    uint64_t modelTicks() const { return modelTicks_; }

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

    // Measures (measures.cpp, export.cpp): the exports, the kept trace, the measuring cursors.
    toolkit::MenuItem *Enregistrerlimagedescrans1, *ExporterlenregistrementCSV1, *Garderlatrace1,
        *Effacerlatrace1;
    ReadoutBox *Mesures = nullptr; // the cursors' read-out beside the screens
    display::Overlay Overlay;      // composed over the screens at each copy to the window
    void Enregistrerlimagedescrans1Click();
    void ExporterlenregistrementCSV1Click();
    void Garderlatrace1Click();
    void Effacerlatrace1Click();
    // A press on the client area: on a screen of a paused recording, places cursor A (left
    // button) or B (Shift or the right button).
    void ClientAreaMouseDown(QPoint position, Qt::MouseButton button,
                             Qt::KeyboardModifiers modifiers);
    void moveActiveCursor(int ticks); // Left and Right
    void switchActiveCursor();        // Tab
    // The cursors' columns on the screens (none when not placed), the active one, and what
    // they read.
    std::optional<int32_t> cursorColumn(display::Cursor cursor) const;
    display::Cursor activeCursor() const { return activeCursor_; }
    recording::Readout readout() const;
    // Where an export goes: the proposed path is given, "" means cancelled. The save dialog
    // unless replaced (tests replace it).
    std::function<QString(const QString &caption, const QString &proposed, const QString &filter)>
        chooseExportFile;
    // How a failed export is told: a message box unless replaced.
    std::function<void(const QString &message)> showExportError;
    // The caption line under the exported image.
    QString imageCaption(const QDateTime &when) const;

    // Travaux pratiques (travaux_pratiques.cpp): the loudspeaker on the nerve amplifier, the
    // exercises' window (made at its first opening), and their commands and keys.
    sound::Speaker *HautParleur = nullptr;
    TFormTravauxPratiques *FormTravauxPratiques = nullptr;
    void HautParleurClick();
    void TravauxPratiquesClick();
    bool travauxPratiquesCommand(const QString &command);

    // The electrode placement that the menu marks hold.
    model::Electrode electrode() const;

    // Tells the control-panel movie the recording state, animal, fibre and time scale that
    // changed since it was last told (all of them with `all`).
    void updatePanel(bool all = false);

    // How many times the activation sequence has run (once per run).
    int activationCount() const { return activationCount_; }

protected:
    void onActivate() override { FormActivate(); }
    void onClose() override { FormClose(); }

private:
    void buildMenu();
    void buildMeasures();
    bool measuresCommand(const QString &command);
    void removeCursors();
    void cursorsChanged();
    void rasteriseKeptTrace();
    display::ScreenPlaces screenPlaces() const;
    void exportFile(const QString &extension, const QString &caption, const QString &filter,
                    const QByteArray &bytes);
    void keepTick(const display::PlottedTick &plotted, int32_t NombreImpulsions);
    void setTimeStep(toolkit::MenuItem *item, int32_t step);
    void chooseAnimal(toolkit::MenuItem *item, const QString &movie, int32_t preparation);
    void chooseFibre(toolkit::MenuItem *item);
    void showApparatusPresentation(); // the control panel's "presenter_dispositif"
    void showHelp();                  // the control panel's "aide"
    void showPresentation(const QString &movie);
    void buildTravauxPratiques();
    void showSpeakerState();

    QString decimalSeparator_;
    int activationCount_ = 0;
    bool recordingPaused_ = false;       // stopped by a pause, not by a stop
    ukestrane::PanelState panelWritten_; // what the control panel was last told
    uint64_t modelTicks_ = 0;
    std::optional<int32_t> cursorA_, cursorB_;
    display::Cursor activeCursor_ = display::Cursor::A;
    std::optional<display::KeptTrace> keptTrace_;
    int32_t keptTraceStep_ = 0;                            // the time step its pixels are for
    display::Scheme shownScheme_ = display::Scheme::Black; // of the last clearing
    QList<QShortcut *> cursorKeys_; // Left, Right, Tab: only while cursors are shown
};

extern TFormKestrane *FormKestrane;
