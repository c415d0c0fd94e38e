#pragma once

#include <QList>
#include <QPointF>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>

// Readable QStrings in test failures.
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

class QQuickItem;
class QSignalSpy;

namespace movies_test {

// The folder of the program's movies in the source tree.
QString movieFolder();

// One command sent by a movie.
struct Command {
    QString command;
    QString args;
};

// Records every URL the engine asks for that lies outside the movie's folder and Qt's own
// QML modules, and refuses the movie folder's qmldir as the program does, so that a movie
// that only works with a qmldir, or that reaches out of its folder, shows here.
class FolderGuard : public QQmlAbstractUrlInterceptor {
public:
    explicit FolderGuard(QString folder);
    QUrl intercept(const QUrl &url, DataType type) override;

    QStringList outside;

private:
    QString folder_;
    QString qtQml_;
};

// A movie of the movie folder, played in an offscreen window at its stage size, with the
// import paths limited to Qt's own QML folder. Collects the QML warnings and every
// message of warning level or worse, and every command the movie sends.
class PlayedMovie {
public:
    // playing: the value of the root's "playing" after loading (the program plays every
    // movie but the presentation window's).
    explicit PlayedMovie(const QString &fileName, bool playing = true);
    ~PlayedMovie();
    PlayedMovie(const PlayedMovie &) = delete;
    PlayedMovie &operator=(const PlayedMovie &) = delete;

    bool loaded() const { return root_ != nullptr; }
    QObject *root() const { return root_; }
    QQuickWindow &window() { return window_; }

    QString variable(const char *name) const;
    void setVariable(const char *name, const QString &value);

    // The item of that objectName anywhere below the root; nullptr when there is none.
    QQuickItem *item(const QString &objectName) const;
    // Every button and slider below the root, visible or not.
    QList<QQuickItem *> controls() const;
    // Whether the item and all its ancestors are visible.
    static bool shown(const QQuickItem *item);

    // A left click in the middle of the item, through the window, once the item is scrolled
    // into view where it lies in a flickable.
    void click(QQuickItem *item);
    void scrollIntoView(QQuickItem *item);
    QPointF sceneCentre(const QQuickItem *item) const;

    // The commands sent since the last call.
    QList<Command> takeCommands();

    // Messages of warning level or worse since loading, QML errors included.
    QStringList problems() const;
    const FolderGuard &guard() const { return guard_; }

private:
    QQmlEngine engine_;
    FolderGuard guard_;
    QQuickWindow window_;
    QObject *root_ = nullptr;
    std::unique_ptr<QSignalSpy> commandSpy_;
    QStringList loadErrors_;
};

// The accessible name and role given to an item in QML ("" and 0 where none is set).
QString accessibleName(const QQuickItem *item);
int accessibleRole(const QQuickItem *item);

} // namespace movies_test
