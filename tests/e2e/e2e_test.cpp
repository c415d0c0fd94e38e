// The real program under a real X server, in a folder of small test movies: what the
// movies print (their console goes to standard error, prefixed with their file names)
// shows what the program did with them.
#include "xvfb_session.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

bool has(const QStringList &lines, const QString &text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString &line) { return line.contains(text); });
}

qsizetype indexOf(const QStringList &lines, const QString &text) {
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].contains(text))
            return i;
    return -1;
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty())
            GTEST_FAIL() << "Xvfb is not installed (scripts/install-deps.sh installs it)";
        ASSERT_TRUE(x.started()) << "Xvfb did not start";
    }
    XvfbSession x;
};

TEST_F(EndToEnd, StartsLoadsAndPlaysBothMoviesAndQuitsWithCodeZero) {
    const XvfbSession::Run run = x.runProgram(QStringLiteral(E2E_MOVIES "/start"), 30000);
    const QString output = run.lines.join('\n');
    ASSERT_TRUE(run.finished) << output.toStdString();
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0) << output.toStdString();
    for (const char *expected :
         {"menu_panel2.qml: charge", "menu_panel2.qml: playing true",
          "kestrane_decerebre.qml: charge", "kestrane_decerebre.qml: playing true",
          "menu_panel2.qml: quitter"})
        EXPECT_TRUE(has(run.lines, expected)) << expected << "\n" << output.toStdString();
    // The model ran: a stretch of 4 held gives tensions from the resting 8 N up.
    EXPECT_TRUE(has(run.lines, "kestrane_decerebre.qml: tension ")) << output.toStdString();
}

TEST_F(EndToEnd, ASessionDrivenByTheControlPanel) {
    const QString shot = QDir::temp().filePath(QStringLiteral("kestrane-e2e-session.png"));
    QFile::remove(shot);
    bool captured = false;
    const XvfbSession::Run run =
        x.runProgram(QStringLiteral(E2E_MOVIES "/session"), 40000, [&](const QString &line) {
            if (line.contains("menu_panel2.qml: envoi #capture"))
                captured = x.screenshot(shot);
        });
    const QString output = run.lines.join('\n');
    ASSERT_TRUE(run.finished) << output.toStdString();
    EXPECT_EQ(run.exitCode, 0) << output.toStdString();

    // The spinal cat's movie was loaded after the animal command, and its tension is
    // exactly twice the stretch of 4.
    const qsizetype spinal = indexOf(run.lines, "kestrane_demedulle.qml: charge");
    ASSERT_GE(spinal, 0) << output.toStdString();
    EXPECT_GT(spinal, indexOf(run.lines, "envoi utiliser_chat_demedulle"));
    EXPECT_TRUE(has(run.lines.mid(spinal), "kestrane_demedulle.qml: tension 8 N"));
    // The presentation was loaded stopped and closed itself; the program went on to quit.
    EXPECT_TRUE(has(run.lines, "kestrane_xp.qml: playing false, fermer_xp"))
        << output.toStdString();
    EXPECT_GT(indexOf(run.lines, "envoi quitter"), indexOf(run.lines, "fermer_xp"));

    // While paused, the screens showed the traces of the decerebrate cat: the red stretch
    // trace, the yellow tension trace and the teal nerve trace, on black screens.
    ASSERT_TRUE(captured);
    QImage screen(shot);
    ASSERT_FALSE(screen.isNull());
    screen = screen.convertToFormat(QImage::Format_RGB32);
    int red = 0, yellow = 0, teal = 0, black = 0;
    const QRect screens(0, 0, screen.width() * 2 / 3 - 2, screen.height() / 2);
    for (int y = screens.top(); y < screens.bottom(); ++y)
        for (int x0 = screens.left(); x0 < screens.right(); ++x0) {
            const QRgb p = screen.pixel(x0, y) & 0xffffff;
            red += p == 0xff0000;
            yellow += p == 0xffff00;
            teal += p == 0x008080;
            black += p == 0;
        }
    EXPECT_GT(black, screens.width() * screens.height() / 2);
    // Graticule dots alone give a few hundred; the traces add more.
    EXPECT_GT(red, 400);
    EXPECT_GT(yellow, 400);
    EXPECT_GT(teal, 200);
}

} // namespace
