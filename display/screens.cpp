/*
 * Gives the background and pen colours of the three screens for each of the two schemes.
 */
#include "display/screens.h"

namespace display {

SchemeColours schemeColours(Scheme scheme) {
    if (scheme == Scheme::White) {
        const ScreenColours blackOnWhite{qRgb(255, 255, 255), qRgb(0, 0, 0)};
        return {blackOnWhite, blackOnWhite, blackOnWhite};
    }
    const QRgb black = qRgb(0, 0, 0);
    return {{black, qRgb(255, 0, 0)}, {black, qRgb(255, 255, 0)}, {black, qRgb(0, 128, 128)}};
}

} // namespace display
