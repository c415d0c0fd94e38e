#pragma once
// The presentation window: full screen, plays the movie its opener names in NomFilm (the
// presentation of the apparatus or the help), loaded stopped.

#include "aux_windows/movie_window.h"

class TFormPresentationXP : public MovieWindow {
    Q_OBJECT
public:
    TFormPresentationXP(TFormPresentationXP *&reference, const MovieFactory &movies);

    toolkit::MenuItem *Redim1 = nullptr;
    movie_host::MovieControl *Flash1 = nullptr;
    QString NomFilm; // file name in the current directory, without a leading separator

    void FormActivate() { Redim1Click(); }
    void Redim1Click();
    void Flash1FSCommand(const QString &command, const QString &args);

protected:
    void onActivate() override { FormActivate(); }
};

extern TFormPresentationXP *FormPresentationXP;
