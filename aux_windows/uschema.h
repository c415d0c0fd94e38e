#pragma once
// The schema window: full screen, shows the schema of the reflex arc and, on its movie's
// commands, the photo of the preparation and back.

#include "aux_windows/movie_window.h"

class TFormSchema : public MovieWindow {
    Q_OBJECT
public:
    TFormSchema(TFormSchema *&reference, const MovieFactory &movies);

    movie_host::MovieControl *Flash = nullptr;

    void FormActivate();
    void FlashFSCommand(const QString &command, const QString &args);

protected:
    void onActivate() override { FormActivate(); }

private:
    void showMovie(const QString &file);
};

extern TFormSchema *FormSchema;
// The current directory read at the schema window's latest activation.
extern QString DossierSchema;
