#include "movie_host/loop_wakes.h"

#include <QAbstractEventDispatcher>
#include <glib.h>

namespace movie_host {

namespace {

std::function<void()> waitsCallback;
std::function<void()> wokenCallback;

// A source that never has anything to handle. GLib asks every source whether it is ready
// right before the wait (prepare) and right after it (check); the sources are handled only
// after that, so the two questions frame the wait exactly. The signals of Qt's dispatcher
// do not: others' slots on them may run anything.
gboolean loopPrepare(GSource *, gint *timeout) {
    *timeout = -1; // no say in how long the loop waits
    waitsCallback();
    return FALSE;
}

gboolean loopCheck(GSource *) {
    wokenCallback();
    return FALSE;
}

gboolean loopDispatch(GSource *, GSourceFunc, gpointer) {
    return TRUE;
}

GSourceFuncs loopFunctions = {loopPrepare, loopCheck, loopDispatch, nullptr, nullptr, nullptr};

} // namespace

bool followLoopWaits(std::function<void()> waits, std::function<void()> woken) {
    const QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance();
    if (!loop || !loop->inherits("QEventDispatcherGlib") || wokenCallback)
        return false;
    waitsCallback = std::move(waits);
    wokenCallback = std::move(woken);
    // The main thread's event loop runs GLib's default context.
    GSource *source = g_source_new(&loopFunctions, sizeof(GSource));
    // Before every other source: GLib leaves the sources behind a ready one of higher
    // priority unasked.
    g_source_set_priority(source, G_MININT);
    g_source_attach(source, g_main_context_default());
    g_source_unref(source);
    return true;
}

} // namespace movie_host
