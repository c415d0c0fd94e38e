#pragma once
// Writes a file whole or not at all: the bytes go to a file beside the target, which takes
// the target's name only once everything is written (QSaveFile). A failure leaves no file
// and returns a French message that says why; nothing else changes.

#include <QByteArray>
#include <QString>

namespace exporting {

// "" when the file is written; otherwise the message to show.
QString saveWhole(const QString &path, const QByteArray &bytes);

} // namespace exporting
