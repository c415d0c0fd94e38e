/*
 * Maps each electrode placement to the nerve screen's French heading. Any value outside the three
 * enumerators gets an empty string.
 */
#include "display/labels.h"

namespace display {

QString electrodeLabel(model::Electrode electrode) {
    switch (electrode) {
    case model::Electrode::II:
        return QStringLiteral("Electroneurogramme (fibre nerveuse de type II)");
    case model::Electrode::Ia:
        return QStringLiteral("Electroneurogramme (fibre nerveuse de type Ia)");
    case model::Electrode::Motor:
        return QStringLiteral("Electroneurogramme (fibre motrice)");
    }
    return {};
}

} // namespace display
