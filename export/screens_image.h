#pragma once
// The image of the screens as the window shows them (kept trace and cursors included), with
// a caption under them: the date, the animal, the fibre, the time scale, and the cursors'
// read-out when there is one.

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace exporting {

// The part `screens` of `window` (what the window shows) above a white band holding
// `caption` in black, wrapped to the image's width.
QImage screensImage(const QImage &window, const QRect &screens, const QString &caption,
                    const QFont &font);

// The image as PNG bytes.
QByteArray pngBytes(const QImage &image);

} // namespace exporting
