#include "movie_host/console_output.h"

#include <QUrl>
#include <atomic>
#include <cstdio>
#include <cstring>

namespace movie_host {

namespace {

std::atomic<QtMessageHandler> previousHandler{nullptr};

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    const QString line = movieConsoleLine(context, message);
    if (!line.isNull()) {
        std::fputs((line + u'\n').toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        return;
    }
    if (const QtMessageHandler previous = previousHandler.load())
        previous(type, context, message);
}

} // namespace

QString movieConsoleLine(const QMessageLogContext &context, const QString &message) {
    // The engine logs a script's console output in the category "qml" (console.time and
    // the like in "js"), with the script's file as context.
    if (!context.category || !context.file)
        return {};
    if (std::strcmp(context.category, "qml") != 0 && std::strcmp(context.category, "js") != 0)
        return {};
    const QUrl file(QString::fromUtf8(context.file));
    if (!file.isLocalFile())
        return {};
    return file.fileName() + QStringLiteral(": ") + message;
}

void installConsoleOutput() {
    const QtMessageHandler previous = qInstallMessageHandler(handleMessage);
    if (previous != handleMessage)
        previousHandler = previous;
}

} // namespace movie_host
