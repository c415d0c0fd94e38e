#pragma once

#include <QString>
#include <QWidget>

namespace movie_host {

// The movie control the windows put in their panels. It plays one movie at a time,
// exchanges text variables with it and passes on the commands the movie sends.
// Errors, if any, are thrown as MovieError.
class MovieControl : public QWidget {
    Q_OBJECT

public:
    explicit MovieControl(QWidget *parent = nullptr);
    ~MovieControl() override;

    // Shows the movie at fullPath in place of the one before, from its start.
    virtual void setMovie(const QString &fullPath) = 0;
    // The path last given to setMovie, as given.
    virtual QString Movie() const = 0;

    virtual void Play() = 0;
    virtual void Stop() = 0;

    // The movie variable as text; "" when the movie has no such variable or nothing plays.
    virtual QString GetVariable(const QString &name) = 0;
    // Gives the movie variable the value; a variable the movie lacks is ignored.
    virtual void SetVariable(const QString &name, const QString &value) = 0;

    // The control takes the keyboard focus.
    virtual void takeFocus() = 0;

signals:
    // A command sent by the movie, raised at once on the user-interface thread.
    void FSCommand(const QString &command, const QString &args);
};

} // namespace movie_host
