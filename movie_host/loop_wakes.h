#pragma once

#include <functional>

namespace movie_host {

// Calls `woken` on the user-interface thread each time its event loop comes back from
// waiting for events, before it handles any of them. Returns false, and calls nothing,
// where the event loop is not GLib's (QT_NO_GLIB). Once per process, after the
// application exists.
bool callOnLoopWakes(std::function<void()> woken);

} // namespace movie_host
