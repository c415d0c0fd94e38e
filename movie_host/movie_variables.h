#pragma once

#include <QString>

class QObject;

namespace movie_host {

// A movie variable is a property of the movie's root object, exchanged as text.

// The property `name` as text: numbers as JavaScript writes them, booleans as "true" or
// "false"; "" when there is no root, no such property, or an undefined or null value.
QString readVariable(const QObject *root, const QString &name);

// Writes text into the property `name`, converted to the property's type as a script
// assignment would (numbers read as JavaScript reads them, "." as decimal separator;
// booleans from "true", "false" or a number). A missing or read-only property, or text
// that does not convert, leaves the movie as it was. Returns whether the value was written.
bool writeVariable(QObject *root, const QString &name, const QString &text);

// Whether writing text into the property `name` would leave the movie as it is: the property
// holds that text's conversion already, and its type is one whose properties compare the
// value before they signal a change (numbers, booleans, text; not `var`, which signals at
// every write). False where the write would be refused.
bool writeChangesNothing(const QObject *root, const QString &name, const QString &text);

} // namespace movie_host
