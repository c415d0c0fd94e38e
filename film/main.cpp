// kestrane-film: plays one movie that is not one of the program's own, for the program
// that started it, in a process the kernel confines. It is not meant to be run by hand:
//   kestrane-film MOVIE WIDTH HEIGHT
// with the program's requests on standard input and the answers on standard output (see
// movie_host/film_protocol.h); the movie's console goes to standard error.
#include "film/confinement.h"
#include "film/film_server.h"
#include "movie_host/process_setup.h"
#include "movie_host/qml_movie_control.h"
#include "movie_host/script_watchdog.h"
#include "movie_host/url_policy.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QQuickWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// A script of a movie from elsewhere may hold its process this long before it is ended:
// well inside the time the program waits for an answer.
constexpr std::chrono::milliseconds scriptLimit{800};

void prepareEnvironment() {
    // Drawn off screen only: no display server is reachable, so no window can appear.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QUICK_BACKEND", "software", 1);
    for (const char *name :
         {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS",
          "SESSION_MANAGER", "QT_PLUGIN_PATH", "QML_IMPORT_PATH", "QML2_IMPORT_PATH",
          "QT_QPA_PLATFORM_PLUGIN_PATH", "QML_XHR_ALLOW_FILE_READ", "QML_XHR_ALLOW_FILE_WRITE",
          "QT_QUICK_CONTROLS_STYLE_PATH"})
        unsetenv(name);
    // Few memory arenas, so that the address-space limit is memory, not reservations.
    setenv("MALLOC_ARENA_MAX", "2", 1);
}

// Qt's own complaints about what the confinement withholds (no runtime folder, no user
// name, no window manager) say nothing to the user: they are dropped; everything else,
// the movie's console first, goes on to standard error.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (message.startsWith(QLatin1String("QStandardPaths:")) ||
        message.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fputs((qFormatLogMessage(type, context, message) + u'\n').toLocal8Bit().constData(),
               stderr);
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fputs("kestrane-film : programme interne de l'Expérience de Kestrane, lancé par "
                   "elle pour jouer un film venu d'ailleurs.\n",
                   stderr);
        return 2;
    }
    // Standard output carries the answers; anything else printed there goes to standard
    // error instead.
    const int answers = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    prctl(PR_SET_PDEATHSIG, SIGKILL); // the movie ends with the program

    const QString movie = QString::fromLocal8Bit(argv[1]);
    const QString folder = QFileInfo(movie_host::canonicalPath(movie)).path();
    prepareEnvironment();
    const film::Confinement walls = film::confine(folder);
    for (const QString &problem : walls.problems)
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());

    qInstallMessageHandler(quietHandler);
    QApplication application(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    movie_host::prepareProcess();
    movie_host::ScriptWatchdog::instance().setLimit(scriptLimit);
    movie_host::ScriptWatchdog::instance().beatFromEventLoop();

    movie_host::QmlMovieControl control;
    control.resize(std::clamp(std::atoi(argv[2]), 1, 4096),
                   std::clamp(std::atoi(argv[3]), 1, 4096));
    control.show();
    film::FilmServer server(control, STDIN_FILENO, answers);
    server.start(movie);
    return application.exec();
}
