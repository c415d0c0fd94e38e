/*
 * Plays a movie as a QML document inside this process, in a QQuickWidget whose source is the
 * bundled Stage.qml. setMovie unloads the previous movie first. load then compiles the file's text
 * into a component and creates its root inside a fresh frame item under the stage, connecting its
 * fscommand signal to passCommand before creation completes. present gives the movie focus, its
 * background colour and its fit. On failure the stacked layout switches to a label with the
 * message, which is also printed on standard error. fitMovie runs again whenever the stage or the
 * root changes size.
 */
#include "movie_host/qml_movie_control.h"

#include "movie_host/movie_file.h"
#include "movie_host/movie_variables.h"
#include "movie_host/process_setup.h"
#include "movie_host/script_watchdog.h"
#include "movie_host/stage_fit.h"
#include "movie_host/url_policy.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWidget>
#include <QStackedLayout>
#include <QWindow>
#include <cstdio>

// Resources of a static library are registered by hand, outside any namespace.
static void initMovieHostResources() {
    // Registers the movie_host resources, which hold the stage document loaded from stageUrl.
    Q_INIT_RESOURCE(movie_host);
}

namespace movie_host {

namespace {

// The document every control loads into its view; its root item is the stage that movie frames are
// parented to.
const QUrl stageUrl(QStringLiteral("qrc:/movie_host/Stage.qml"));

// Writes in the local 8-bit encoding and flushes at once, so each message reaches standard error
// even if the process stops right after.
void printLine(const QString &line) {
    std::fputs((line + u'\n').toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

// Builds "file:line:column : description", using only the file name for local files and leaving
// out a line or column of 0 or less, e.g. "Film.qml:12:5 : description"; with neither URL nor
// line, only the description remains.
QString describe(const QQmlError &error) {
    QString where = error.url().isLocalFile() ? error.url().fileName() : error.url().toString();
    if (error.line() > 0) {
        where += u':' + QString::number(error.line());
        if (error.column() > 0)
            where += u':' + QString::number(error.column());
    }
    return where.isEmpty() ? error.description()
                           : where + QStringLiteral(" : ") + error.description();
}

} // namespace

QmlMovieControl::QmlMovieControl(QWidget *parent) : MovieControl(parent) {
    // Both run before the view loads the stage: the stage comes from these resources, and
    // prepareProcess throws MovieError when there is no application.
    initMovieHostResources();
    prepareProcess();

    pages_ = new QStackedLayout(this);
    pages_->setContentsMargins(0, 0, 0, 0);

    view_ = new QQuickWidget(this);
    // The stage root takes the widget's size, so resizing the control changes the stage's width
    // and height, which drive fitMovie.
    view_->setResizeMode(QQuickWidget::SizeRootObjectToView);
    // The sandbox is installed on the engine before any QML loads, so the stage and every movie
    // run under it.
    sandbox_.install(view_->engine());
    ScriptWatchdog::instance().addEngine(view_->engine());
    view_->setSource(stageUrl);
    // stage() is null when Stage.qml failed to load; setMovie then shows the view's errors instead
    // of loading a movie.
    if (QQuickItem *stageItem = stage()) {
        connect(stageItem, &QQuickItem::widthChanged, this, &QmlMovieControl::fitMovie);
        connect(stageItem, &QQuickItem::heightChanged, this, &QmlMovieControl::fitMovie);
    }

    problem_ = new QLabel(this);
    problem_->setAlignment(Qt::AlignCenter);
    problem_->setWordWrap(true);
    problem_->setMargin(8);
    problem_->setAutoFillBackground(true);

    pages_->addWidget(view_);
    pages_->addWidget(problem_);
    pages_->setCurrentWidget(view_);
    setFocusPolicy(Qt::ClickFocus);
}

QmlMovieControl::~QmlMovieControl() {
    ScriptWatchdog::instance().removeEngine(view_->engine());
    delete view_; // with its engine, before the sandbox the engine uses
}

void QmlMovieControl::setMovie(const QString &fullPath) {
    // Kept even when loading fails, so Movie() names the movie whose problem is shown.
    movie_ = fullPath;
    // Unloaded before anything can fail, so a failed load never leaves the previous movie on the
    // stage or its old message in place.
    unload();
    if (!stage()) {
        showErrors(fullPath, view_->errors());
        return;
    }
    const MovieFile file = findMovieFile(fullPath);
    if (!file.problem.isEmpty()) {
        showProblem(file.problem);
        return;
    }
    load(file.path);
}

QString QmlMovieControl::Movie() const {
    return movie_;
}

void QmlMovieControl::Play() {
    setPlaying(true);
}

void QmlMovieControl::Stop() {
    setPlaying(false);
}

QString QmlMovieControl::GetVariable(const QString &name) {
    return readVariable(root_, name);
}

void QmlMovieControl::SetVariable(const QString &name, const QString &value) {
    if (!root_)
        return;
    // Writing a property can run the movie's QML change handlers, so the watchdog is beaten before
    // calling into movie code.
    ScriptWatchdog::instance().beat();
    writeVariable(root_, name, value);
}

void QmlMovieControl::takeFocus() {
    // Focus goes to the view widget and then into the frame's focus scope so that keys reach the
    // movie; with no movie, the control itself takes focus.
    if (root_ && frame_) {
        view_->setFocus(Qt::OtherFocusReason);
        frame_->forceActiveFocus(Qt::OtherFocusReason);
    } else {
        setFocus(Qt::OtherFocusReason);
    }
}

QString QmlMovieControl::errorText() const {
    return problemText_;
}

QQuickItem *QmlMovieControl::movieRoot() const {
    return root_;
}

QQuickWidget *QmlMovieControl::view() const {
    return view_;
}

void QmlMovieControl::passCommand(const QString &command, const QString &args) {
    // Only the root of the movie that plays may pass commands, so a root that has been replaced
    // passes nothing on.
    if (sender() != root_)
        return;
    // Exceptions must not cross the engine that emitted the command: the windows catch
    // their own, this is the last guard.
    struct Depth {
        int &depth;
        explicit Depth(int &counter) : depth(++counter) {}
        ~Depth() { --depth; }
    } depth(commandDepth_);
    try {
        emit FSCommand(command, args);
    } catch (const std::exception &error) {
        printLine(QStringLiteral("Erreur non traitée sur la commande « %1 » : %2")
                      .arg(command, QString::fromLocal8Bit(error.what())));
    } catch (...) {
        printLine(QStringLiteral("Erreur non traitée sur la commande « %1 »").arg(command));
    }
}

void QmlMovieControl::unload() {
    problemText_.clear();
    // Disconnected first, so the old root's size and command signals no longer reach fitMovie or
    // passCommand while it is torn down.
    if (root_)
        disconnect(root_, nullptr, this, nullptr);
    if (frame_) {
        frame_->setFocus(false);
        frame_->setVisible(false);
        frame_->setEnabled(false);
        // Taken off the stage before deletion, so it stops drawing and taking input at once, even
        // when the deletion is deferred.
        frame_->setParentItem(nullptr);
        // The old movie may be running the command that replaced it: then it is cut off at
        // once and destroyed when the event loop comes back.
        if (commandDepth_ > 0)
            frame_->deleteLater();
        else
            delete frame_.data();
    }
    // Cleared by hand, because a deferred deletion would leave both pointers set until the event
    // loop runs.
    frame_ = nullptr;
    root_ = nullptr;
    // The background stays white until present applies the next movie's colour.
    view_->setClearColor(Qt::white);
}

void QmlMovieControl::load(const QString &path) {
    QQmlEngine *engine = view_->engine();
    // The sandbox is pointed at the folder of the movie's canonical path before the document
    // compiles.
    sandbox_.setMovieFolder(QFileInfo(canonicalPath(path)).path());
    // Drops cached components no longer in use, such as those of the movie just unloaded.
    engine->trimComponentCache();

    // Compiled from the file's text each time: the engine would keep the document it
    // compiled from that path before, and a changed movie must play as it is now.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showProblem(QStringLiteral("Fichier illisible : %1").arg(path));
        return;
    }
    ScriptWatchdog::instance().beat();
    QQmlComponent component(engine);
    // The absolute file URL is the base for the movie's relative URLs and names its file in error
    // messages.
    component.setData(file.readAll(), QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    if (component.isError()) {
        showErrors(path, component.errors());
        return;
    }
    // A document with remote imports may still be loading at this point; only a document that
    // loads synchronously is played.
    if (!component.isReady()) {
        showProblem(
            QStringLiteral("Erreur dans le film %1 : il ne s'est pas chargé d'un coup").arg(path));
        return;
    }

    // The frame carries the fit's scale and position, so the root keeps its own size; scaling
    // about the top left makes fit.origin the movie's top-left corner on the stage.
    auto *frame = new QQuickItem(stage());
    frame->setFlag(QQuickItem::ItemIsFocusScope);
    frame->setTransformOrigin(QQuickItem::TopLeft);
    // Each movie gets its own context, owned by the frame, so deleting the frame also deletes the
    // context.
    auto *context = new QQmlContext(engine->rootContext(), frame);

    ScriptWatchdog::instance().beat();
    // beginCreate defers completion, so the root can be placed and connected before its completion
    // handlers run.
    QObject *object = component.beginCreate(context);
    if (!object) {
        delete frame;
        showErrors(path, component.errors());
        return;
    }
    auto *root = qobject_cast<QQuickItem *>(object);
    if (root) {
        // Placed and connected before it completes, so that what the movie does on
        // completion already happens on the stage and reaches the windows.
        root->setParent(frame);
        root->setParentItem(frame);
        frame_ = frame;
        root_ = root;
        connectCommands(root, path);
        component.completeCreate();
        if (root_ != root)
            return; // replaced by a command it sent on completion
    } else {
        // Refused. A window at the root must not reach the screen: its declared visibility
        // is dropped, and it becomes the child of a hidden window, so that even a show()
        // on completion leaves it unseen until it goes.
        QWindow hiddenParent;
        if (auto *window = qobject_cast<QWindow *>(object)) {
            object->setProperty("visibility", QWindow::Hidden);
            object->setProperty("visible", false);
            window->setParent(&hiddenParent);
        }
        component.completeCreate();
        // Deleted while hiddenParent still exists; the window leaves the parent's children, so the
        // end of the scope does not delete it a second time.
        delete object;
        delete frame;
        showProblem(QStringLiteral("Erreur dans le film %1 : sa racine n'est pas un élément "
                                   "visuel (Item)")
                        .arg(path));
        return;
    }
    present(frame, root);
}

void QmlMovieControl::present(QQuickItem *frame, QQuickItem *root) {
    connect(root, &QQuickItem::widthChanged, this, &QmlMovieControl::fitMovie);
    connect(root, &QQuickItem::heightChanged, this, &QmlMovieControl::fitMovie);
    // Focus goes to the root only when the movie has not already given it to an item inside the
    // frame's focus scope.
    if (!frame->scopedFocusItem())
        root->setFocus(true);
    frame->setFocus(true);

    // As a Flash movie fills its whole control with its background colour.
    const QVariant colour = root->property("color");
    // Only a colour property holding a QColor is used; other roots keep the white background set
    // by unload.
    if (colour.metaType() == QMetaType::fromType<QColor>())
        view_->setClearColor(colour.value<QColor>());

    fitMovie();
    pages_->setCurrentWidget(view_);
}

void QmlMovieControl::showProblem(const QString &text) {
    problemText_ = text;
    problem_->setText(text);
    pages_->setCurrentWidget(problem_);
    printLine(text);
}

void QmlMovieControl::showErrors(const QString &path, const QList<QQmlError> &errors) {
    for (const QQmlError &error : errors)
        printLine(error.toString());
    const QString first =
        errors.isEmpty() ? QStringLiteral("erreur inconnue") : describe(errors.first());
    showProblem(QStringLiteral("Erreur dans le film %1 : %2").arg(path, first));
}

void QmlMovieControl::connectCommands(QQuickItem *root, const QString &path) {
    const QMetaObject *meta = root->metaObject();
    // Only a signal with exactly two QString arguments is connected. The private slot is looked up
    // through the meta-object, because the signal exists only on the movie's QML type.
    const int signal = meta->indexOfSignal("fscommand(QString,QString)");
    if (signal >= 0) {
        const int slot = metaObject()->indexOfSlot("passCommand(QString,QString)");
        connect(root, meta->method(signal), this, metaObject()->method(slot));
        return;
    }
    // A method named fscommand with any other signature is reported and left unconnected; a movie
    // with no fscommand at all gets no message.
    for (int i = 0; i < meta->methodCount(); ++i) {
        if (meta->method(i).name() == "fscommand") {
            printLine(QStringLiteral("%1 : fscommand doit être déclaré « signal "
                                     "fscommand(string command, string args) » ; le film "
                                     "n'enverra pas de commande.")
                          .arg(QFileInfo(path).fileName()));
            return;
        }
    }
}

void QmlMovieControl::fitMovie() {
    QQuickItem *stageItem = stage();
    if (!root_ || !frame_ || !stageItem)
        return;
    // The fill-panel property counts only when it is declared bool and is true; otherwise the
    // movie is scaled uniformly to fit.
    const QVariant fills = root_->property(fillPanelProperty);
    const StageFit fit =
        placeStage(root_->size(), stageItem->size(),
                   fills.metaType() == QMetaType::fromType<bool>() && fills.toBool());
    root_->setSize(fit.size); // a movie that fills the panel lays itself out at its size
    frame_->setScale(fit.scale);
    frame_->setPosition(fit.origin);
}

void QmlMovieControl::setPlaying(bool playing) {
    if (!root_)
        return;
    const QMetaObject *meta = root_->metaObject();
    const int index = meta->indexOfProperty("playing");
    // Nothing is written when the root has no bool playing property, so such movies ignore Play
    // and Stop.
    if (index < 0 || meta->property(index).metaType() != QMetaType::fromType<bool>())
        return;
    ScriptWatchdog::instance().beat();
    QQmlProperty(root_, QStringLiteral("playing")).write(playing);
}

// The root object of Stage.qml in the view, or null when that document failed to load.
QQuickItem *QmlMovieControl::stage() const {
    return view_->rootObject();
}

} // namespace movie_host
