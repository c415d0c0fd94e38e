#pragma once

namespace movie_host {

// Prepares the process for playing movies; call once, after the QApplication exists and
// before any movie loads (the movie control calls it too; later calls do nothing).
// It switches off file access from scripts (QML_XHR_ALLOW_FILE_READ and
// QML_XHR_ALLOW_FILE_WRITE), refuses the desktop's URL handlers to movies, sends movie
// console output to standard error and starts the script watchdog. All of it is undone
// when the QApplication is destroyed. Throws MovieError without a QApplication.
void prepareProcess();

} // namespace movie_host
