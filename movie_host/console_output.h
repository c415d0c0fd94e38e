#pragma once

#include <QString>
#include <QtGlobal>

namespace movie_host {

// What a movie prints (console.log and its kin, print) goes to standard error, one line
// each, prefixed with the name of the movie file that printed it: "menu_panel2.qml: texte".
// Other messages go on to the handler installed before.
void installConsoleOutput();

// The line written for a movie message, or a null string when the message is not a
// movie's.
QString movieConsoleLine(const QMessageLogContext &context, const QString &message);

} // namespace movie_host
