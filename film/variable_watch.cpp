/*
 * Watches root properties of a movie by name through their change signals: watch connects each
 * property's notify signal once to propertyChanged, which gathers the changed names and queues a
 * single flush on the event loop. flush hands each gathered name to the report callback with its
 * current value read through readVariable. Calling flush directly reports at once and leaves the
 * queued call with nothing to do. setRoot must come before watch, because watch reads the root's
 * properties only when it is called.
 */
#include "film/variable_watch.h"

#include "movie_host/movie_variables.h"

#include <QMetaProperty>

namespace film {

VariableWatch::VariableWatch(Report report) : report_(std::move(report)) {}

void VariableWatch::setRoot(QObject *root) {
    root_ = root;
}

bool VariableWatch::watch(const QString &name) {
    // The answer is cached per name, a refusal included, so a name refused once stays refused even
    // after setRoot gives another root.
    const auto known = watched_.constFind(name);
    if (known != watched_.cend())
        return *known;
    bool watchable = false;
    if (root_ && !name.isEmpty()) {
        const QMetaObject *meta = root_->metaObject();
        const int index = meta->indexOfProperty(name.toUtf8().constData());
        const int signal = index >= 0 ? meta->property(index).notifySignalIndex() : -1;
        if (signal >= 0) {
            // Names sharing a notify signal share one connection, so one emission calls the slot
            // once and reports every name mapped to that signal.
            if (!bySignal_.contains(signal))
                QMetaObject::connect(root_, signal, this,
                                     metaObject()->indexOfSlot("propertyChanged()"));
            bySignal_.insert(signal, name);
            watchable = true;
        }
    }
    watched_.insert(name, watchable);
    return watchable;
}

void VariableWatch::propertyChanged() {
    const int signal = senderSignalIndex();
    for (auto it = bySignal_.constFind(signal); it != bySignal_.cend() && it.key() == signal; ++it)
        changed_.insert(it.value());
    // At most one queued flush is pending; later changes before it runs only add names to the set.
    if (!flushQueued_ && !changed_.isEmpty()) {
        flushQueued_ = true;
        QMetaObject::invokeMethod(this, &VariableWatch::flush, Qt::QueuedConnection);
    }
}

void VariableWatch::flush() {
    // The flag is cleared first so that changes made while reporting can queue a new flush.
    flushQueued_ = false;
    if (changed_.isEmpty())
        return;
    // Taking the set out before reporting sends changes caused by a report callback to the next
    // flush, not into the loop.
    const QSet<QString> names = std::exchange(changed_, {});
    for (const QString &name : names)
        report_(name, movie_host::readVariable(root_, name));
}

} // namespace film
