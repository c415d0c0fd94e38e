#pragma once

#include "movie_host/engine_sandbox.h"
#include "movie_host/movie_control.h"

#include <QPointer>

class QLabel;
class QQmlError;
class QQuickItem;
class QQuickWidget;
class QStackedLayout;

namespace movie_host {

// The movie control over Qt Quick. A movie is a QML document whose root item is the stage:
// its width and height are scaled uniformly to fit the control, centred, unless the root
// declares `property bool remplirPanneau: true`: then the root takes the control's size,
// unscaled, and lays itself out. Variables are the root's properties, commands its signal
// fscommand(string command, string args), and Play and Stop set its bool property
// `playing`. A movie that cannot be played is replaced
// by a short message in the control, and the program goes on.
class QmlMovieControl : public MovieControl {
    Q_OBJECT

public:
    explicit QmlMovieControl(QWidget *parent = nullptr);
    ~QmlMovieControl() override;

    void setMovie(const QString &fullPath) override;
    QString Movie() const override;
    void Play() override;
    void Stop() override;
    QString GetVariable(const QString &name) override;
    void SetVariable(const QString &name, const QString &value) override;
    void takeFocus() override;

    // The message shown in place of a movie that cannot be played; "" otherwise.
    QString errorText() const;
    // The root item of the movie that plays, or null.
    QQuickItem *movieRoot() const;
    QQuickWidget *view() const;

private slots:
    void passCommand(const QString &command, const QString &args);

private:
    void unload();
    void load(const QString &path);
    void present(QQuickItem *frame, QQuickItem *root);
    void showProblem(const QString &text);
    void showErrors(const QString &path, const QList<QQmlError> &errors);
    void connectCommands(QQuickItem *root, const QString &path);
    void fitMovie();
    void setPlaying(bool playing);
    QQuickItem *stage() const;

    EngineSandbox sandbox_; // outlives the view's engine: the destructor deletes the view
    QStackedLayout *pages_ = nullptr;
    QQuickWidget *view_ = nullptr;
    QLabel *problem_ = nullptr;
    QString movie_;
    QString problemText_;
    QPointer<QQuickItem> frame_; // holds the movie: scale, position, focus scope
    QPointer<QQuickItem> root_;
    int commandDepth_ = 0; // commands of the movie being passed on, one inside the other
};

} // namespace movie_host
