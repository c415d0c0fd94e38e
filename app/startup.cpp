/*
 * Checks for a display before Qt starts, then prepares the application: its name, title, version
 * and icon, the software Qt Quick renderer, Qt's French texts and the movie process. It then
 * creates the four windows and runs the event loop until the main window's closed signal quits it.
 * Windows owns the four windows through unique_ptrs and resets them explicitly, in the reverse
 * order of their creation, once the loop has ended and run returns.
 */
#include "app/startup.h"

#include "app/qt_translations.h"
#include "aux_windows/upresxp.h"
#include "aux_windows/uralouve.h"
#include "aux_windows/uschema.h"
#include "main_window/ukestrane.h"
#include "movie_host/process_setup.h"
#include "toolkit/error_box.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QQuickWindow>
#include <QTextStream>

namespace app {

bool displayAvailable() {
    // An explicitly chosen platform, such as offscreen, counts as a display even when neither
    // DISPLAY nor WAYLAND_DISPLAY is set.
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
    // Not Qt's application display name: Qt would add it to every window's title.
    toolkit::setApplicationTitle(QString::fromUtf8(Title));
    application.setApplicationVersion(QStringLiteral(KESTRANE_VERSION));
    application.setWindowIcon(QIcon(QStringLiteral(":/icons/kestrane.png")));
    // The movies are simple drawings: the software renderer draws them everywhere, with or
    // without OpenGL, unless the user asks for another backend.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The result is ignored: without the French catalogue, Qt's own texts stay in its default
    // language and the program goes on.
    installQtTranslations(QLocale::system());
    movie_host::prepareProcess();
}

Windows::Windows() = default;
Windows::Windows(Windows &&) noexcept = default;

// Schema goes first and main last, so destruction follows the reverse of createWindows whatever
// the member order.
Windows::~Windows() {
    schema.reset();
    presentation.reset();
    picture.reset();
    main.reset();
}

Windows createWindows(const MovieFactory &movies) {
    Windows windows;
    // Each constructor receives its global reference to set, so every window can be reached by
    // that reference as soon as it exists.
    windows.main.reset(new TFormKestrane(FormKestrane, movies));
    windows.picture.reset(new TFormRalouve(FormRalouve));
    windows.presentation.reset(new TFormPresentationXP(FormPresentationXP, movies));
    windows.schema.reset(new TFormSchema(FormSchema, movies));
    return windows;
}

int run(QApplication &application) {
    Windows windows = createWindows();
    // Only the main window's close ends the loop; the other windows shown here turn WA_QuitOnClose
    // off, so closing them does not.
    QObject::connect(windows.main.get(), &toolkit::Form::closed, &application, &QApplication::quit);
    return application.exec();
}

} // namespace app
