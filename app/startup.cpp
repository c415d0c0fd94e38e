#include "app/startup.h"

#include "aux_windows/upresxp.h"
#include "aux_windows/uralouve.h"
#include "aux_windows/uschema.h"
#include "main_window/ukestrane.h"
#include "movie_host/process_setup.h"

#include <QApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QTextStream>
#include <memory>

namespace app {

bool displayAvailable() {
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    const bool display =
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platformChosen || display)
        return true;
    QTextStream(stderr) << QString::fromUtf8(
                               "Aucun écran graphique n'est disponible (DISPLAY n'est pas "
                               "défini) : lancez le programme sous Xvfb, par exemple avec "
                               "« xvfb-run -s '-screen 0 1024x768x24' scripts/run.sh ».")
                        << Qt::endl;
    return false;
}

void prepareApplication(QApplication &application) {
    application.setApplicationName(QStringLiteral("kestrane"));
    application.setApplicationDisplayName(QString::fromUtf8(Title));
    application.setApplicationVersion(QStringLiteral(KESTRANE_VERSION));
    application.setWindowIcon(QIcon(QStringLiteral(":/icons/kestrane.png")));
    // The movies are simple drawings: the software renderer draws them everywhere, with or
    // without OpenGL, unless the user asks for another backend.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    movie_host::prepareProcess();
}

int run(QApplication &application) {
    std::unique_ptr<TFormKestrane> main(new TFormKestrane(FormKestrane));
    std::unique_ptr<TFormRalouve> picture(new TFormRalouve(FormRalouve));
    std::unique_ptr<TFormPresentationXP> presentation(
        new TFormPresentationXP(FormPresentationXP, qmlMovieFactory()));
    std::unique_ptr<TFormSchema> schema(new TFormSchema(FormSchema, qmlMovieFactory()));

    QObject::connect(main.get(), &toolkit::Form::closed, &application, &QApplication::quit);
    const int code = application.exec();

    schema.reset();
    presentation.reset();
    picture.reset();
    main.reset();
    return code;
}

} // namespace app
