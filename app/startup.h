#pragma once
// Start-up and end of the program: the application's name, title and icon, the four
// windows created once in their order, the event loop until the main window closes.

#include "main_window/ukestrane.h"

#include <memory>

class QApplication;
class TFormRalouve;
class TFormPresentationXP;
class TFormSchema;

namespace app {

// The application's title, on the task bar and on the error boxes.
inline constexpr const char *Title = "Expérience de Kestrane";

// Names the application, puts Qt's own texts in the system's language where that is French,
// and prepares the movie controls. Call once, after the QApplication exists.
void prepareApplication(QApplication &application);

// The four windows, owned by the application for the whole run; destroyed in the reverse
// order of their creation.
struct Windows {
    std::unique_ptr<TFormKestrane> main;
    std::unique_ptr<TFormRalouve> picture;
    std::unique_ptr<TFormPresentationXP> presentation;
    std::unique_ptr<TFormSchema> schema;
    Windows();
    Windows(Windows &&) noexcept;
    ~Windows();
};

// Creates the four windows in their order: the main window first (shown, and activated
// within its own creation), then the picture dialog, the presentation window and the schema
// window, hidden. Each window reference is set as its window is created.
Windows createWindows(const MovieFactory &movies = qmlMovieFactory());

// Creates the four windows, runs the event loop until the main window closes, destroys the
// windows and returns the exit code.
int run(QApplication &application);

// True where a graphical display can be opened; otherwise writes why, and how to run the
// program under Xvfb, to standard error.
bool displayAvailable();

} // namespace app
