/*
 * Gives each test a fresh temporary folder holding a film/ subfolder and a shown 400 × 400
 * control; tests write movies there, then have the control load them by absolute path.
 * StderrCapture points descriptor 2 at a file in its own temporary folder and puts the old
 * descriptor back when destroyed.
 */
#include "tests/movie_host/movie_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <cstdio>
#include <unistd.h>

bool waitUntil(const std::function<bool()> &done, int timeoutMs) {
    return QTest::qWaitFor(done, timeoutMs);
}

StderrCapture::StderrCapture() : dir_(std::make_unique<QTemporaryDir>()) {
    path_ = dir_->filePath(QStringLiteral("stderr.txt"));
    // Flushing first keeps text already buffered from landing in the capture file.
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    std::FILE *file = std::fopen(QFile::encodeName(path_).constData(), "w");
    // Descriptor 2 now refers to the file itself, so closing the FILE does not end the capture.
    dup2(fileno(file), STDERR_FILENO);
    std::fclose(file);
}

StderrCapture::~StderrCapture() {
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

QString StderrCapture::text() const {
    // Flushing first lets text still buffered in stderr reach the file before it is read.
    std::fflush(stderr);
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll());
}

void MovieTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("film")));
    control_ = std::make_unique<movie_host::QmlMovieControl>();
    control_->resize(400, 400);
    control_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(control_.get()));
}

void MovieTest::TearDown() {
    control_.reset();
}

QString MovieTest::path(const QString &relative) const {
    return dir_.filePath(relative);
}

void MovieTest::write(const QString &relative, const QByteArray &content) {
    const QString target = path(relative);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

void MovieTest::loadMovie(const QString &name, const QByteArray &qml) {
    write(QStringLiteral("film/") + name, qml);
    load(QStringLiteral("film/") + name);
}

void MovieTest::load(const QString &relative) {
    control_->setMovie(path(relative));
}
