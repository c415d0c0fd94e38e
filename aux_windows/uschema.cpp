/*
 * On every activation, the schema window reads the current directory into DossierSchema and plays
 * the schema movie. Its movie's commands switch between the schema and photo movies or close the
 * window. The panel takes the default palette's Window colour.
 */
#include "aux_windows/uschema.h"

#include "toolkit/error_box.h"
#include "toolkit/system.h"

#include <QPalette>

TFormSchema *FormSchema = nullptr;
QString DossierSchema;

TFormSchema::TFormSchema(TFormSchema *&reference, const MovieFactory &movies)
    : MovieWindow(QPalette().color(QPalette::Window), movies) {
    reference = this;
    setObjectName(QStringLiteral("FormSchema"));
    setWindowTitle(QStringLiteral("FormSchema"));
    Flash = control_;
    Flash->setObjectName(QStringLiteral("Flash"));
    connect(Flash, &movie_host::MovieControl::FSCommand, this,
            [this](const QString &command, const QString &args) {
                toolkit::runGuarded([&] { FlashFSCommand(command, args); });
            });
    FormCreate();
}

void TFormSchema::showMovie(const QString &file) {
    // DossierSchema has no trailing separator and the names start with '/'. For example,
    // "/tmp/run" + "/kestrane_photo.swf".
    Flash->setMovie(DossierSchema + file);
    Flash->Play();
    Flash->takeFocus();
}

void TFormSchema::FormActivate() {
    // The directory is read again at each activation, so a change of directory takes effect at the
    // next opening.
    DossierSchema = toolkit::currentDirectory();
    showMovie(QStringLiteral("/kestrane_schema.swf"));
}

// Each command is tested on its own; unknown commands do nothing.
void TFormSchema::FlashFSCommand(const QString &command, const QString & /*args*/) {
    if (command == QLatin1String("fermer_xp"))
        close();
    if (command == QLatin1String("showschema"))
        showMovie(QStringLiteral("/kestrane_schema.swf"));
    if (command == QLatin1String("showphoto"))
        showMovie(QStringLiteral("/kestrane_photo.swf"));
}
