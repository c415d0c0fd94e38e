/*
 * On every activation, the presentation window reloads the movie that NomFilm names from the
 * current directory, stopped, and gives it focus. The movie's commands pass through runGuarded to
 * Flash1FSCommand.
 */
#include "aux_windows/upresxp.h"

#include "toolkit/error_box.h"
#include "toolkit/system.h"

TFormPresentationXP *FormPresentationXP = nullptr;

TFormPresentationXP::TFormPresentationXP(TFormPresentationXP *&reference,
                                         const MovieFactory &movies)
    : MovieWindow(Qt::red, movies) {
    reference = this;
    setObjectName(QStringLiteral("FormPresentationXP"));
    setWindowTitle(QStringLiteral("Présentation du dispositif"));
    Redim1 =
        MainMenu1->root()->addItem(QStringLiteral("Redim1"), QStringLiteral("Redim"),
                                   toolkit::MenuItem::Kind::Command, [this] { Redim1Click(); });
    // Hidden but kept in the menu; activation calls its handler directly.
    Redim1->setVisible(false);
    Flash1 = control_;
    Flash1->setObjectName(QStringLiteral("Flash1"));
    connect(Flash1, &movie_host::MovieControl::FSCommand, this,
            [this](const QString &command, const QString &args) {
                toolkit::runGuarded([&] { Flash1FSCommand(command, args); });
            });
    FormCreate();
}

void TFormPresentationXP::Redim1Click() {
    // NomFilm must be set before activation. For example, "/tmp/run" + '/' + "film.swf" gives
    // "/tmp/run/film.swf".
    Flash1->setMovie(toolkit::currentDirectory() + QLatin1Char('/') + NomFilm);
    Flash1->Stop();
    Flash1->takeFocus();
}

// Both known commands close only this window; any other command is ignored.
void TFormPresentationXP::Flash1FSCommand(const QString &command, const QString & /*args*/) {
    if (command == QLatin1String("fermer_xp"))
        close();
    else if (command == QLatin1String("quitter"))
        close(); // only this window: the program goes on
}
