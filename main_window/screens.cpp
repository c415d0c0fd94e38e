// The screens: clearing, copying to the window, colour schemes, time scales, and the
// recording controls (start, stop, pause / resume, reset).
#include "main_window/ukestrane.h"

#include <QFontInfo>
#include <array>

// The order matters. Cursors go first, and the scheme is read from the noir mark at each clear.
// The screens are then redrawn for the current PasTemporel, and the kept trace is rasterised again
// only if that step changed.
void TFormKestrane::EffacerEcran1Click() {
    KeptRecording.screensCleared();
    removeCursors();
    shownScheme_ = noir1->isChecked() ? display::Scheme::Black : display::Scheme::White;
    const QFontInfo windowFont(font());
    display::clearScreens(Screens, Sweep, ImageOscilloE.size(), ImageOscilloT.size(),
                          ImageOscilloN.size(), shownScheme_, electrode(), windowFont.pointSize(),
                          windowFont.pixelSize());
    rasteriseKeptTrace(); // at the time step of the new sweep
    Tampon1Click();
}

void TFormKestrane::Tampon1Click() {
    const std::array<toolkit::PictureCopy, 3> copies{{
        {&Screens.E.image(), ImageOscilloE.topLeft()},
        {&Screens.T.image(), ImageOscilloT.topLeft()},
        {&Screens.N.image(), ImageOscilloN.topLeft()},
    }};
    ClientArea->copyPictures(copies);
}

void TFormKestrane::blanc1Click() {
    blanc1->setChecked(true);
    noir1->setChecked(false);
    Reset1Click();
}

// Unlike blanc1Click, no reset follows, so the black background appears at the next clear of the
// screens.
void TFormKestrane::noir1Click() {
    blanc1->setChecked(false);
    noir1->setChecked(true);
}

// Every time-scale change clears the screens, which also removes the cursors, since their columns
// are computed from the step.
void TFormKestrane::setTimeStep(toolkit::MenuItem *item, int32_t step) {
    item->setChecked(true);
    Sweep.PasTemporel = step;
    EffacerEcran1Click();
}

void TFormKestrane::Etroite1Click() {
    setTimeStep(Etroite1, 4);
}
void TFormKestrane::Normale1Click() {
    setTimeStep(Normale1, 8);
}
void TFormKestrane::Large1Click() {
    setTimeStep(Large1, 12);
}
void TFormKestrane::tlarge1Click() {
    setTimeStep(tlarge1, 16);
}

// Does nothing while Preparation is 0; otherwise it starts from a fresh model and a fresh
// recording.
void TFormKestrane::Demarrer1Click() {
    if (Model.Preparation == 0)
        return;
    Sweep.Enregistrement = true;
    Reset1Click();
}

void TFormKestrane::stop1Click() {
    Sweep.Enregistrement = false;
    Reset1Click();
    Tampon1Click();
}

void TFormKestrane::Reprendrelenregistrement1Click() {
    if (Model.Preparation == 0)
        return;
    Sweep.Enregistrement = !Sweep.Enregistrement;
    if (Sweep.Enregistrement)
        removeCursors(); // measures are made on a paused recording
    Tampon1Click();
}

// Restarts the kept recording at the current tick count before resetting the model, then clears
// the screens.
void TFormKestrane::Reset1Click() {
    KeptRecording.restart(modelTicks_);
    model::resetModel(Model);
    EffacerEcran1Click();
}
