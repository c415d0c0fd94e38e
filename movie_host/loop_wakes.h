#pragma once

#include <functional>

namespace movie_host {

// Follows the user-interface thread's event loop: `waits` is called each time it is about
// to wait for events, `woken` each time it comes back from the wait, before it handles any
// of them. Between the two nothing of the program or of a movie runs. Returns false, and
// calls nothing, where the event loop is not GLib's (QT_NO_GLIB). Once per process, after
// the application exists.
bool followLoopWaits(std::function<void()> waits, std::function<void()> woken);

} // namespace movie_host
