#pragma once
// Start-up and end of the program: the application's name, title and icon, the four
// windows created once in their order, the event loop until the main window closes.

class QApplication;

namespace app {

// The application's title, on the task bar and on the error boxes.
inline constexpr const char *Title = "Expérience de Kestrane";

// Names the application and prepares the movie controls. Call once, after the
// QApplication exists.
void prepareApplication(QApplication &application);

// Creates the four windows (the main window first, then the picture dialog, the
// presentation window and the schema window), runs the event loop until the main window
// closes, destroys the windows and returns the exit code.
int run(QApplication &application);

// True where a graphical display can be opened; otherwise writes why, and how to run the
// program under Xvfb, to standard error.
bool displayAvailable();

} // namespace app
