#include "movie_host/loop_wakes.h"

#include <QAbstractEventDispatcher>
#include <glib.h>

namespace movie_host {

namespace {

std::function<void()> wokenCallback;

// A source that never has anything to handle: GLib asks every source, right after the
// wait, whether it has something (check); that question is the sign of the wake.
gboolean wakePrepare(GSource *, gint *timeout) {
    *timeout = -1; // no say in how long the loop waits
    return FALSE;
}

gboolean wakeCheck(GSource *) {
    if (wokenCallback)
        wokenCallback();
    return FALSE;
}

gboolean wakeDispatch(GSource *, GSourceFunc, gpointer) {
    return TRUE;
}

GSourceFuncs wakeFunctions = {wakePrepare, wakeCheck, wakeDispatch, nullptr, nullptr, nullptr};

} // namespace

bool callOnLoopWakes(std::function<void()> woken) {
    const QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance();
    if (!loop || !loop->inherits("QEventDispatcherGlib") || wokenCallback)
        return false;
    wokenCallback = std::move(woken);
    // The main thread's event loop runs GLib's default context.
    GSource *source = g_source_new(&wakeFunctions, sizeof(GSource));
    g_source_attach(source, g_main_context_default());
    g_source_unref(source);
    return true;
}

} // namespace movie_host
