#pragma once
// A private X server for one test, and the program run under it in a folder of movies.

#include <QPoint>
#include <QProcess>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class XvfbSession {
public:
    // `screen` is Xvfb's screen: width x height x depth.
    explicit XvfbSession(const QString &screen = QStringLiteral("1024x768x24"));
    ~XvfbSession();

    // Added to the program's environment ("NAME=value").
    QStringList programEnvironment;

    bool started() const { return !display_.isEmpty(); }
    QString display() const { return display_; }

    // Runs the program in a temporary copy of `movieFolder` until it ends, `timeoutMs`
    // passes or `done` says so (then the program is asked to end). `onLine` sees each line
    // the program writes to standard error as it comes.
    struct Run {
        bool finished = false;
        int exitCode = -1;
        QProcess::ExitStatus exitStatus = QProcess::CrashExit;
        QStringList lines;
    };
    Run runProgram(const QString &movieFolder, int timeoutMs,
                   const std::function<void(const QString &)> &onLine = {},
                   const std::function<bool()> &done = {});

    // A PNG of the whole screen, taken with ImageMagick's import.
    bool screenshot(const QString &path);

    // Runs xdotool on this display (keys, mouse moves, clicks).
    bool xdotool(const QStringList &arguments);

    // Waits until the window titled `title` holds the keyboard focus, or `timeoutMs`
    // passes; true when it does. With no window manager, keys pressed before that reach a
    // window that Qt does not yet take for the active one, and its shortcuts miss them.
    bool waitForFocus(const QString &title, int timeoutMs);

    // Waits until the pixel at `at` of the screen has the colour `rgb`, or `timeoutMs`
    // passes; true when it has.
    bool waitForPixel(const QPoint &at, QRgb rgb, int timeoutMs);

private:
    // Runs xdotool; on success, what it printed goes to `output` (trimmed) when given.
    bool runXdotool(const QStringList &arguments, QByteArray *output);

    std::unique_ptr<QProcess> server_;
    QString display_;
};
