#pragma once
// Movies from elsewhere, played the way the windows play them: through the routing control,
// which sends them to a movie process. The folder of the test is outside input's reach:
// "film/" holds the movie, the rest of the folder is the user's other files.

#include "movie_host/process_movie_control.h"
#include "movie_host/routing_movie_control.h"
#include "tests/movie_host/movie_fixture.h"

class ConfinedMovieTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const QString &relative) const;
    void write(const QString &relative, const QByteArray &content);
    QByteArray read(const QString &relative) const;
    // Writes film/<name>, loads it, and waits until the movie process has loaded it.
    void loadMovie(const QString &name, const QByteArray &qml);
    movie_host::ProcessMovieControl *process() const { return control_->inMovieProcess(); }
    // Waits until the movie was stopped; returns the message shown.
    QString waitForStop(int timeoutMs = 30000);

    QTemporaryDir dir_;
    std::unique_ptr<movie_host::RoutingMovieControl> control_;
};
