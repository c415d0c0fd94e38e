#include "xvfb_session.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QThread>

XvfbSession::XvfbSession() {
    // The first free display number from :70 on.
    for (int number = 70; number < 100; ++number) {
        if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) ||
            QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            continue;
        server_ = std::make_unique<QProcess>();
        server_->setProcessChannelMode(QProcess::MergedChannels);
        server_->start(QStringLiteral("Xvfb"),
                       {QStringLiteral(":%1").arg(number), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1024x768x24"),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server_->waitForStarted(5000))
            return;
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && server_->state() == QProcess::Running) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
                display_ = QStringLiteral(":%1").arg(number);
                return;
            }
            QThread::msleep(50);
        }
        server_->kill();
        server_->waitForFinished(2000);
    }
}

XvfbSession::~XvfbSession() {
    if (server_ && server_->state() != QProcess::NotRunning) {
        server_->terminate();
        if (!server_->waitForFinished(3000)) {
            server_->kill();
            server_->waitForFinished(3000);
        }
    }
}

XvfbSession::Run XvfbSession::runProgram(const QString &movieFolder, int timeoutMs,
                                         const std::function<void(const QString &)> &onLine) {
    Run run;
    QTemporaryDir folder;
    if (!folder.isValid())
        return run;
    QDirIterator files(movieFolder, QDir::Files);
    while (files.hasNext()) {
        files.next();
        QFile::copy(files.filePath(), folder.filePath(files.fileName()));
    }

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("DISPLAY"), display_);
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.setProgram(QStringLiteral(KESTRANE_PROGRAM));

    QByteArray pending;
    auto readLines = [&] {
        pending += program.readAllStandardError();
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            run.lines << line;
            if (onLine)
                onLine(line);
        }
    };
    program.start();
    if (!program.waitForStarted(5000))
        return run;
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && program.state() != QProcess::NotRunning) {
        program.waitForReadyRead(100);
        readLines();
    }
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(3000);
        readLines();
        return run;
    }
    readLines();
    run.finished = true;
    run.exitCode = program.exitCode();
    run.exitStatus = program.exitStatus();
    return run;
}

bool XvfbSession::screenshot(const QString &path) {
    QProcess capture;
    capture.start(QStringLiteral("import"),
                  {QStringLiteral("-display"), display_, QStringLiteral("-window"),
                   QStringLiteral("root"), path});
    return capture.waitForFinished(15000) && capture.exitCode() == 0;
}

bool XvfbSession::xdotool(const QStringList &arguments) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    return tool.waitForFinished(10000) && tool.exitCode() == 0;
}
