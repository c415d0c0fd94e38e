/*
 * Loads one QML movie from the source tree's movie folder into its own engine and window, then
 * lets tests find items, click controls, read properties, and collect the `fscommand` emissions
 * and problems. A process-wide message handler gathers warnings into one list shared by all live
 * movies under `messagesLock`. The first live `PlayedMovie` installs that handler and the last one
 * restores the previous handler. `FolderGuard` sees every URL the engine resolves: it records
 * those outside the movie folder and Qt's QML imports, and redirects the folder's qmldir.
 */
#include "tests/movies/movie_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <utility>

namespace movies_test {

namespace {

// Messages of warning level or worse, gathered while a movie is loaded.
QMutex messagesLock;
// Cleared only when the first live movie is created, so movies alive at the same time see each
// other's messages.
QStringList gatheredMessages;
QtMessageHandler previousHandler = nullptr;
// Counts live `PlayedMovie` objects under `messagesLock`; its 0↔1 transitions decide when the
// handler is installed or restored.
int moviesAlive = 0;

// Keeps warning, critical and fatal messages, each prefixed by its category: category "qml" and
// text "x" give "[qml] x".
void gatherMessage(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        QMutexLocker locker(&messagesLock);
        gatheredMessages << QStringLiteral("[%1] %2").arg(
            QString::fromLatin1(context.category ? context.category : ""), text);
    }
    // Forwarded after the lock is released, so messages still reach the earlier handler's output.
    if (previousHandler)
        previousHandler(type, context, text);
}

QString canonical(const QString &path) {
    const QString resolved = QFileInfo(path).canonicalFilePath();
    // `canonicalFilePath` is empty for a path that does not exist, so the cleaned path is used and
    // can still be compared.
    return resolved.isEmpty() ? QDir::cleanPath(path) : resolved;
}

bool isInside(const QString &path, const QString &folder) {
    // The '/' suffix keeps a sibling such as ".../movies2" from counting as inside ".../movies".
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// Depth-first, parent before children; matching by class name also catches QML types derived from
// the button and slider classes.
void collectControls(QQuickItem *item, QList<QQuickItem *> &found) {
    if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickSlider"))
        found << item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectControls(child, found);
}

// Null when the item never used the Accessible attached property.
QObject *accessibleAttached(const QQuickItem *item) {
    const QObjectList children = item->children();
    for (QObject *child : children) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

} // namespace

QString movieFolder() {
    return canonical(QStringLiteral(KESTRANE_SOURCE_DIR "/movies"));
}

FolderGuard::FolderGuard(QString folder)
    : folder_(std::move(folder)),
      qtQml_(canonical(QLibraryInfo::path(QLibraryInfo::QmlImportsPath))) {}

// Empty and qrc URLs pass unrecorded; every URL is returned unchanged except a qmldir inside the
// movie folder.
QUrl FolderGuard::intercept(const QUrl &url, DataType type) {
    if (url.isEmpty() || url.scheme() == QLatin1String("qrc"))
        return url;
    if (url.isLocalFile()) {
        const QString path = canonical(url.toLocalFile());
        if (isInside(path, folder_)) {
            // As the program does: a name too long to exist, in the qmldir's own directory,
            // so that the folder's components are still found by their file names.
            if (type == QmldirFile)
                return QUrl::fromLocalFile(QFileInfo(path).path() +
                                           QStringLiteral("/qmldir-refused-") + QString(300, u'x'));
            return url;
        }
        if (isInside(path, qtQml_))
            return url;
    }
    // Non-local URLs and local ones outside both folders are recorded but still loaded, so the
    // test can report them.
    outside << url.toString();
    return url;
}

PlayedMovie::PlayedMovie(const QString &fileName, bool playing) : guard_(movieFolder()) {
    {
        QMutexLocker locker(&messagesLock);
        if (moviesAlive++ == 0) {
            gatheredMessages.clear();
            previousHandler = qInstallMessageHandler(gatherMessage);
        }
    }
    // Only Qt's own import folder is searched, so a movie cannot rely on modules installed
    // elsewhere.
    engine_.setImportPathList({QLibraryInfo::path(QLibraryInfo::QmlImportsPath)});
    engine_.addUrlInterceptor(&guard_);
    // Warnings raised after creation, such as binding errors, land in `loadErrors_` too.
    QObject::connect(&engine_, &QQmlEngine::warnings, [this](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            loadErrors_ << error.toString();
    });

    QQmlComponent component(&engine_, QUrl::fromLocalFile(movieFolder() + u'/' + fileName));
    root_ = component.create();
    // A failed load records the component's errors and leaves `root_` null, so `loaded()` is
    // false.
    if (!root_) {
        const QList<QQmlError> errors = component.errors();
        for (const QQmlError &error : errors)
            loadErrors_ << error.toString();
        return;
    }
    auto *rootItem = qobject_cast<QQuickItem *>(root_);
    if (!rootItem) {
        loadErrors_ << QStringLiteral("the root of %1 is not an item").arg(fileName);
        return;
    }
    // The spy connects by string signature; it is invalid when the root has no such signal.
    commandSpy_ = std::make_unique<QSignalSpy>(root_, SIGNAL(fscommand(QString, QString)));
    if (!commandSpy_->isValid())
        loadErrors_ << QStringLiteral("%1 has no fscommand(string, string) signal").arg(fileName);
    rootItem->setParentItem(window_.contentItem());
    // The window takes the root's stage size, rounded: a width of 680.4 gives 680.
    window_.resize(qRound(rootItem->width()), qRound(rootItem->height()));
    root_->setProperty("playing", playing);
    window_.show();
    if (!QTest::qWaitForWindowExposed(&window_))
        loadErrors_ << QStringLiteral("the window of %1 was never exposed").arg(fileName);
}

PlayedMovie::~PlayedMovie() {
    // The spy is dropped before the root it watches is deleted.
    commandSpy_.reset();
    delete root_;
    QMutexLocker locker(&messagesLock);
    if (--moviesAlive == 0)
        qInstallMessageHandler(previousHandler);
}

// Empty when nothing loaded or the property is absent.
QString PlayedMovie::variable(const char *name) const {
    return root_ ? root_->property(name).toString() : QString();
}

void PlayedMovie::setVariable(const char *name, const QString &value) {
    if (root_)
        root_->setProperty(name, value);
}

// Searches the visual tree breadth-first, then falls back to the QObject tree for items without a
// visual parent.
QQuickItem *PlayedMovie::item(const QString &objectName) const {
    if (!root_)
        return nullptr;
    // Items made by a Repeater are found through the item tree only.
    QList<QQuickItem *> pending;
    if (auto *rootItem = qobject_cast<QQuickItem *>(root_))
        pending << rootItem;
    while (!pending.isEmpty()) {
        QQuickItem *candidate = pending.takeFirst();
        if (candidate->objectName() == objectName)
            return candidate;
        pending << candidate->childItems();
    }
    return root_->findChild<QQuickItem *>(objectName);
}

QList<QQuickItem *> PlayedMovie::controls() const {
    QList<QQuickItem *> found;
    if (auto *rootItem = qobject_cast<QQuickItem *>(root_))
        collectControls(rootItem, found);
    return found;
}

bool PlayedMovie::shown(const QQuickItem *item) {
    for (; item; item = item->parentItem()) {
        // Zero opacity counts as hidden, as does any hidden ancestor.
        if (!item->isVisible() || item->opacity() <= 0.0)
            return false;
    }
    return true;
}

QPointF PlayedMovie::sceneCentre(const QQuickItem *item) const {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

void PlayedMovie::click(QQuickItem *item) {
    QTest::mouseClick(&window_, Qt::LeftButton, Qt::NoModifier, sceneCentre(item).toPoint());
}

QList<Command> PlayedMovie::takeCommands() {
    QList<Command> commands;
    if (!commandSpy_)
        return commands;
    // Each spy entry is one emission; a missing argument reads as an empty string.
    for (const QList<QVariant> &arguments : std::as_const(*commandSpy_))
        commands.append({arguments.value(0).toString(), arguments.value(1).toString()});
    commandSpy_->clear();
    return commands;
}

QStringList PlayedMovie::problems() const {
    QMutexLocker locker(&messagesLock);
    // Locked because the handler may append to the shared list from another thread.
    return loadErrors_ + gatheredMessages;
}

QString accessibleName(const QQuickItem *item) {
    const QObject *attached = accessibleAttached(item);
    return attached ? attached->property("name").toString() : QString();
}

int accessibleRole(const QQuickItem *item) {
    const QObject *attached = accessibleAttached(item);
    return attached ? attached->property("role").toInt() : 0;
}

} // namespace movies_test
