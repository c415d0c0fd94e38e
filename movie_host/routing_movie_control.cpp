#include "movie_host/routing_movie_control.h"

#include "movie_host/movie_file.h"
#include "movie_host/own_movies.h"
#include "movie_host/process_movie_control.h"
#include "movie_host/qml_movie_control.h"

#include <QStackedLayout>

namespace movie_host {

RoutingMovieControl::RoutingMovieControl(QWidget *parent) : MovieControl(parent) {
    homes_ = new QStackedLayout(this);
    homes_->setContentsMargins(0, 0, 0, 0);
    setFocusPolicy(Qt::ClickFocus);
}

RoutingMovieControl::~RoutingMovieControl() = default;

QmlMovieControl *RoutingMovieControl::inProcess() {
    if (!inProcess_) {
        inProcess_ = new QmlMovieControl(this);
        connect(inProcess_, &MovieControl::FSCommand, this, &MovieControl::FSCommand);
        homes_->addWidget(inProcess_);
    }
    return inProcess_;
}

ProcessMovieControl *RoutingMovieControl::inMovieProcess() {
    if (!process_) {
        process_ = new ProcessMovieControl(this);
        connect(process_, &MovieControl::FSCommand, this, &MovieControl::FSCommand);
        homes_->addWidget(process_);
    }
    return process_;
}

void RoutingMovieControl::setMovie(const QString &fullPath) {
    movie_ = fullPath;
    // A movie that cannot be played shows why where it is; nothing of it is read.
    const MovieFile file = findMovieFile(fullPath);
    const bool own = !file.problem.isEmpty() || isOwnMovie(file.path);
    MovieControl *home = own ? static_cast<MovieControl *>(inProcess())
                             : static_cast<MovieControl *>(inMovieProcess());
    if (current_ && current_ != home) {
        if (current_ == inProcess_)
            inProcess_->clear();
        else
            process_->clear();
    }
    current_ = home;
    homes_->setCurrentWidget(home);
    home->setMovie(fullPath);
}

QString RoutingMovieControl::Movie() const {
    return movie_;
}

void RoutingMovieControl::Play() {
    if (current_)
        current_->Play();
}

void RoutingMovieControl::Stop() {
    if (current_)
        current_->Stop();
}

QString RoutingMovieControl::GetVariable(const QString &name) {
    return current_ ? current_->GetVariable(name) : QString();
}

void RoutingMovieControl::SetVariable(const QString &name, const QString &value) {
    if (current_)
        current_->SetVariable(name, value);
}

void RoutingMovieControl::takeFocus() {
    if (current_)
        current_->takeFocus();
    else
        setFocus(Qt::OtherFocusReason);
}

bool RoutingMovieControl::confined() const {
    return current_ && current_ == process_;
}

MovieControl *createMovieControl(QWidget *panel) {
    return new RoutingMovieControl(panel);
}

} // namespace movie_host
