// Prepares the test process as the program does, with two twists: the variables that would
// let scripts read and write files are set beforehand, and a handler of our own is
// installed before the movie host's, to see which messages it passes on.
#include "movie_host/process_setup.h"
#include "tests/movie_host/movie_fixture.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>
#include <cstdio>

namespace {

QMutex messagesMutex;
QStringList messages;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    {
        QMutexLocker lock(&messagesMutex);
        messages << message;
    }
    std::fputs((qFormatLogMessage(type, context, message) + u'\n').toLocal8Bit().constData(),
               stderr);
}

class ProcessEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QML_XHR_ALLOW_FILE_READ", "1");
        qputenv("QML_XHR_ALLOW_FILE_WRITE", "1");
        qputenv("QML_IMPORT_PATH", KESTRANE_BINARY_DIR "/tests/movie_host");
        qInstallMessageHandler(recordMessage);
        movie_host::prepareProcess();
    }
};

[[maybe_unused]] const auto *const environment =
    ::testing::AddGlobalTestEnvironment(new ProcessEnvironment);

} // namespace

QStringList programMessages() {
    QMutexLocker lock(&messagesMutex);
    return messages;
}
