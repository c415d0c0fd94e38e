/*
 * Prepares the process once for movies: it clears the two script file-access switches from the
 * environment, installs the URL refusal and the console output, and starts the script watchdog.
 * undoPreparation, registered as a post routine, stops the watchdog and uninstalls the URL
 * refusal.
 */
#include "movie_host/process_setup.h"

#include "movie_host/console_output.h"
#include "movie_host/movie_error.h"
#include "movie_host/script_watchdog.h"
#include "movie_host/url_refusal.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace movie_host {

namespace {

bool prepared = false;

void undoPreparation() {
    ScriptWatchdog::instance().stop();
    UrlRefusal::uninstall();
    prepared = false;
}

} // namespace

void prepareProcess() {
    if (prepared)
        return;
    if (!QCoreApplication::instance())
        throw MovieError(QStringLiteral("Les films ne peuvent être préparés avant l'application."));
    qunsetenv("QML_XHR_ALLOW_FILE_READ");
    qunsetenv("QML_XHR_ALLOW_FILE_WRITE");
    UrlRefusal::install();
    installConsoleOutput();
    ScriptWatchdog::instance().start();
    // Qt runs post routines while the QCoreApplication is destroyed; resetting prepared there lets
    // a later application prepare again.
    qAddPostRoutine(undoPreparation);
    prepared = true;
}

} // namespace movie_host
