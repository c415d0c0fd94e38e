/*
 * Sets up and drives the confined-movie fixture: each test gets a fresh temporary folder with a
 * film subfolder, and a shown 400 × 400 routing control. Movies are written into film/ and loaded
 * through that control, which must send them to a movie process. Helpers build paths inside the
 * folder, write and read back files, and wait until the movie process has been stopped.
 */
#include "tests/movie_host/confined_fixture.h"

#include "movie_host/movie_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

void ConfinedMovieTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("film")));
    control_ = std::make_unique<movie_host::RoutingMovieControl>();
    control_->resize(400, 400);
    control_->show();
    // Waits for the window to be exposed so that the control has its size before any movie is
    // loaded.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(control_.get()));
}

void ConfinedMovieTest::TearDown() {
    control_.reset();
}

QString ConfinedMovieTest::path(const QString &relative) const {
    return dir_.filePath(relative);
}

void ConfinedMovieTest::write(const QString &relative, const QByteArray &content) {
    const QString target = path(relative);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

QByteArray ConfinedMovieTest::read(const QString &relative) const {
    QFile file(path(relative));
    // A missing or unreadable file reads as "(absent)", which never equals the contents a test
    // expects.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(absent)");
}

void ConfinedMovieTest::loadMovie(const QString &name, const QByteArray &qml) {
    write(QStringLiteral("film/") + name, qml);
    control_->setMovie(path(QStringLiteral("film/") + name));
    // The path lies in the temporary folder, so the control must have routed the movie to a movie
    // process.
    ASSERT_TRUE(control_->confined());
    // A request is answered once the movie is loaded; a hostile movie may be ended first.
    try {
        // A variable the movie lacks reads as empty text. A MovieError from a process already
        // ended is swallowed so that the test can go on to inspect the stop.
        EXPECT_EQ(control_->GetVariable(QStringLiteral("variable-absente")), QString());
    } catch (const movie_host::MovieError &) {
    }
}

QString ConfinedMovieTest::waitForStop(int timeoutMs) {
    // A stopped movie process is recognised by a non-empty errorText; on timeout the returned text
    // may still be empty.
    waitUntil([&] { return !process()->errorText().isEmpty(); }, timeoutMs);
    return process()->errorText();
}
