// The windows' titles as the X server holds them (_NET_WM_NAME, what a window manager
// shows): exactly each window's own title, with nothing added.
#include "xvfb_session.h"

#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace {

// Runs a tool on the given display and returns its standard output. It returns an empty string if
// the tool is still running after 10 s, so a hung tool reads as no windows. LC_ALL is C.UTF-8 so
// that accented titles come back as UTF-8 for `fromUtf8` to decode.
QString runTool(const QString &display, const QString &program, const QStringList &arguments) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The titles of the windows shown on the display, sorted.
QStringList shownTitles(const QString &display) {
    QStringList titles;
    // The name pattern "." matches any visible window whose name has at least one character, and
    // xdotool prints one id per line.
    const QString ids = runTool(display, QStringLiteral("xdotool"),
                                {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--name"), QStringLiteral(".")});
    for (const QString &id : ids.split(u'\n', Qt::SkipEmptyParts)) {
        // _NET_WM_NAME = "Dispositif de Kestrane"
        const QString line = runTool(display, QStringLiteral("xprop"),
                                     {QStringLiteral("-id"), id.trimmed(),
                                      QStringLiteral("-notype"), QStringLiteral("_NET_WM_NAME")})
                                 .trimmed();
        // The title is whatever lies between the first quote and the closing one. For
        // `_NET_WM_NAME = "FormSchema"` the first quote is at 15 and the size is 27, so `mid(16,
        // 10)` gives FormSchema. A window without the property prints no quotes and is skipped.
        const qsizetype open = line.indexOf(u'"');
        if (open >= 0 && line.endsWith(u'"'))
            titles << line.mid(open + 1, line.size() - open - 2);
    }
    // Sorting makes the comparison ignore the order in which windows are found.
    titles.sort();
    return titles;
}

// Polls the display until its shown titles are `expected`; returns the last titles seen.
QStringList waitForTitles(const QString &display, QStringList expected) {
    expected.sort();
    QStringList titles;
    // Up to 100 polls, 200 ms apart plus the tools' own time, so at least 20 s before the last
    // titles are returned unmatched.
    for (int i = 0; i < 100; ++i) {
        titles = shownTitles(display);
        if (titles == expected)
            break;
        QThread::msleep(200);
    }
    return titles;
}

TEST(EndToEndTitles, TheXServerHoldsEachWindowsOwnTitle) {
    if (QStandardPaths::findExecutable("xprop").isEmpty())
        GTEST_FAIL() << "xprop is not installed (scripts/install-deps.sh installs x11-utils)";
    XvfbSession x;
    ASSERT_TRUE(x.started()) << "Xvfb did not start";
    const QString main = QString::fromUtf8("Dispositif de Kestrane");
    struct Step {
        const char *action;
        QStringList expected;
        QStringList seen;
    };
    // Each step acts and then records the titles it saw. The empty action only waits for the
    // control panel.
    std::vector<Step> steps{
        {"", {main}, {}},
        {"click", {main, QString::fromUtf8("Présentation du dispositif")}, {}},
        {"Escape", {main}, {}},
        {"click", {main, QStringLiteral("FormSchema")}, {}},
        {"Escape", {main}, {}},
        {"ctrl+shift+s", {main, QStringLiteral("Message du cobaye")}, {}},
    };
    // `panelPlaying` is set by `onLine` in the test thread and read by the user thread. `finished`
    // goes the other way. Both are atomic for that reason.
    std::atomic<bool> panelPlaying = false, finished = false;
    std::unique_ptr<QThread> user(QThread::create([&] {
        for (Step &step : steps) {
            const QString action = QString::fromLatin1(step.action);
            if (action == QLatin1String("click")) {
                // The control panel fills the right third of the screen.
                x.xdotool({"mousemove", "850", "400", "click", "1"});
            } else if (!action.isEmpty()) {
                x.xdotool({"key", action});
            } else {
                // Waits up to 30 s (300 × 100 ms) for the panel to start playing. If it never
                // does, the titles are still read and compared.
                for (int i = 0; i < 300 && !panelPlaying; ++i)
                    QThread::msleep(100);
            }
            // `seen` keeps the last titles even when they never matched, so a failure prints what
            // was actually shown.
            step.seen = waitForTitles(x.display(), step.expected);
        }
        // Makes `runProgram`'s `done` callback true, which ends the program.
        finished = true;
    }));
    user->start();
    const XvfbSession::Run run = x.runProgram(
        QStringLiteral(E2E_MOVIES "/titles"), 90000,
        [&](const QString &line) {
            if (line.contains("menu_panel2.qml: playing true"))
                panelPlaying = true;
        },
        [&] { return finished.load(); });
    user->wait();
    for (Step &step : steps) {
        // `waitForTitles` sorted only its own copy of `expected`, so this one is sorted here to
        // match the sorted `seen`.
        step.expected.sort();
        EXPECT_EQ(step.seen, step.expected) << "after " << step.action << "\n"
                                            << run.lines.join('\n').toStdString();
    }
}

} // namespace
