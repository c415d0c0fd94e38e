#pragma once
// What the movie control's tests share: a folder of movies written by the test, a control
// shown at 400 × 400, a capture of standard error and a wait on the event loop.

#include "movie_host/qml_movie_control.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// QStrings in test failures, as text.
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

// The messages that went past the movie host's console handler to the one installed
// before it: the program's own messages.
QStringList programMessages();

// Runs the event loop until done() holds or the time is up; returns done().
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 5000);

// Standard error of the process, sent to a file while the capture lives.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;

    QString text() const;

private:
    int saved_ = -1;
    QString path_;
    std::unique_ptr<QTemporaryDir> dir_;
};

class MovieTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A path in the test's folder: movies go under "film/", the rest of the disk is the
    // folder's other entries.
    QString path(const QString &relative) const;
    void write(const QString &relative, const QByteArray &content);
    // Writes film/<name> and loads it into the control.
    void loadMovie(const QString &name, const QByteArray &qml);
    void load(const QString &relative);

    QTemporaryDir dir_;
    std::unique_ptr<movie_host::QmlMovieControl> control_;
};
