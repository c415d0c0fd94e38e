#pragma once
// The error box. Qt lets no exception cross its event loop, so every entry point of ours
// (menu item, shortcut, timer tick, movie command, window event) runs its work through
// runGuarded: an exception that escapes is shown in a message box captioned with the
// application's title, and the event loop goes on.

#include <QString>
#include <functional>

namespace toolkit {

void runGuarded(const std::function<void()> &work);

// The application's title, the caption of the error boxes. It is kept here rather than as
// Qt's application display name, which Qt would add to every window title that the window
// manager shows ("Message du cobaye — …").
void setApplicationTitle(const QString &title);
QString applicationTitle();

// Shows the box (one at a time: an error raised while a box is open goes to standard
// error instead, so that a failing timer does not pile boxes up).
void showErrorBox(const QString &message);

} // namespace toolkit
