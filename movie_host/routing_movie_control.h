#pragma once

#include "movie_host/movie_control.h"

class QStackedLayout;

namespace movie_host {

class ProcessMovieControl;
class QmlMovieControl;

// The movie control of the windows' panels. Each movie gets its home when it is set: the
// program's own movies, unchanged in a folder of our files only, play in the program's
// process; any other movie plays in a confined movie process of its own. The contract is
// the same in both homes.
class RoutingMovieControl : public MovieControl {
    Q_OBJECT

public:
    explicit RoutingMovieControl(QWidget *parent = nullptr);
    ~RoutingMovieControl() override;

    void setMovie(const QString &fullPath) override;
    QString Movie() const override;
    void Play() override;
    void Stop() override;
    QString GetVariable(const QString &name) override;
    void SetVariable(const QString &name, const QString &value) override;
    void takeFocus() override;

    // The control the movie plays in, or null before the first movie.
    MovieControl *current() const { return current_; }
    // Whether the movie that plays is in a movie process.
    bool confined() const;
    QmlMovieControl *inProcess();
    ProcessMovieControl *inMovieProcess();

private:
    QStackedLayout *homes_ = nullptr;
    QmlMovieControl *inProcess_ = nullptr;
    ProcessMovieControl *process_ = nullptr;
    MovieControl *current_ = nullptr;
    QString movie_;
};

// The movie control the windows are given.
MovieControl *createMovieControl(QWidget *panel);

} // namespace movie_host
