/*
 * Gives each test its own Xvfb server and runs the program under it in a throwaway copy of a movie
 * folder. The constructor has to find the server's display number before anything else works:
 * every later helper hands `display_` to its tool through DISPLAY or `-display`. `runProgram` runs
 * the program while another thread drives it with `xdotool`. That thread also looks at the screen
 * through `screenshot`, `waitForPixel` and `waitForFocus`, and reports through the `done` callback
 * that `runProgram` checks every 100 ms. The destructor stops the server.
 */
#include "xvfb_session.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QThread>

XvfbSession::XvfbSession(const QString &screen) {
    // Xvfb picks a free display number itself and writes it to standard output, so that
    // tests running at the same time never share a server.
    server_ = std::make_unique<QProcess>();
    // Standard output is kept separate because `-displayfd 1` writes the display number there.
    // Standard error is discarded.
    server_->setProcessChannelMode(QProcess::SeparateChannels);
    server_->setStandardErrorFile(QProcess::nullDevice());
    server_->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                            QStringLiteral("-screen"), QStringLiteral("0"), screen,
                                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // If the server does not start, `display_` stays empty and `started()` is false.
    if (!server_->waitForStarted(5000))
        return;
    const QDeadlineTimer deadline(15000);
    QByteArray number;
    // Reads until a newline ends the number, the server exits, or 15 s pass. For example, "5\n"
    // gives ":5".
    while (!deadline.hasExpired() && !number.endsWith('\n') &&
           server_->state() == QProcess::Running) {
        server_->waitForReadyRead(100);
        number += server_->readAllStandardOutput();
    }
    bool ok = false;
    const int display = number.trimmed().toInt(&ok);
    // If the text is not a number, `display_` stays empty and the session counts as not started.
    if (ok)
        display_ = QStringLiteral(":%1").arg(display);
}

XvfbSession::~XvfbSession() {
    // Asks the server to end, and kills it if it has not finished within 3 s.
    if (server_ && server_->state() != QProcess::NotRunning) {
        server_->terminate();
        if (!server_->waitForFinished(3000)) {
            server_->kill();
            server_->waitForFinished(3000);
        }
    }
}

XvfbSession::Run XvfbSession::runProgram(const QString &movieFolder, int timeoutMs,
                                         const std::function<void(const QString &)> &onLine,
                                         const std::function<bool()> &done) {
    Run run;
    // The temporary folder is deleted when this method returns, so the program must have ended by
    // then.
    QTemporaryDir folder;
    if (!folder.isValid())
        return run;
    // Only files directly in `movieFolder` are copied; subfolders are not.
    QDirIterator files(movieFolder, QDir::Files);
    while (files.hasNext()) {
        files.next();
        QFile::copy(files.filePath(), folder.filePath(files.fileName()));
    }

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing QT_QPA_PLATFORM keeps a value inherited from the test environment from sending the
    // program to a platform other than this display.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("DISPLAY"), display_);
    for (const QString &variable : programEnvironment)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.setProgram(QStringLiteral(KESTRANE_PROGRAM));

    // `pending` holds a partial line between reads. Only text ended by a newline reaches `lines`
    // and `onLine`.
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
        // `done` is checked after each read. When it says stop, the program is asked to end, its
        // last lines are read, and `finished` stays false.
        if (done && done()) {
            program.terminate();
            program.waitForFinished(5000);
            readLines();
            return run;
        }
    }
    // The deadline passed while the program was still running: it is killed and `finished` stays
    // false.
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(3000);
        readLines();
        return run;
    }
    readLines();
    // Only a program that ended on its own sets `finished` and the exit values.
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
    // False if `import` takes longer than 15 s or exits with a non-zero code.
    return capture.waitForFinished(15000) && capture.exitCode() == 0;
}

bool XvfbSession::xdotool(const QStringList &arguments) {
    return runXdotool(arguments, nullptr);
}

bool XvfbSession::runXdotool(const QStringList &arguments, QByteArray *output) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    // A non-zero exit counts as failure. `xdotool search` exits non-zero when nothing matches,
    // which `waitForFocus` treats as "not yet".
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
        return false;
    if (output)
        *output = tool.readAllStandardOutput().trimmed();
    return true;
}

bool XvfbSession::waitForFocus(const QString &title, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QByteArray windows, focus;
        // The title is anchored with ^ and $ so only that exact name matches. The focused window's
        // id is then looked for among the ids found, one per line.
        if (runXdotool({QStringLiteral("search"), QStringLiteral("--name"),
                        QLatin1Char('^') + title + QLatin1Char('$')},
                       &windows) &&
            runXdotool({QStringLiteral("getwindowfocus")}, &focus) &&
            windows.split('\n').contains(focus))
            return true;
        QThread::msleep(50);
    }
    return false;
}

bool XvfbSession::waitForPixel(const QPoint &at, QRgb rgb, int timeoutMs) {
    // The file name carries the display number, so that sessions running at the same time do not
    // overwrite each other's screenshots. For example, ":5" gives kestrane-e2e-wait5.png.
    const QString path =
        QDir::temp().filePath(QStringLiteral("kestrane-e2e-wait%1.png").arg(display_.mid(1)));
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (screenshot(path)) {
            const QImage screen(path);
            // `valid` rejects a point outside the image, and the alpha bits are masked off on both
            // sides before comparing.
            if (screen.valid(at) && (screen.pixel(at) & 0xffffff) == (rgb & 0xffffff))
                return true;
        }
        QThread::msleep(200);
    }
    return false;
}
