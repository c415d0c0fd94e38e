#pragma once
// The texts written on the screens.

#include "model/electrode.h"

#include <QString>

namespace display {

inline const QString ZeroLabel = QStringLiteral("0");
inline const QString StretchTitle = QStringLiteral("Etirement (une graduation = 1 mm)");
inline const QString TensionTitle = QStringLiteral("Tension (une graduation = 10 N)");
inline const QString TimeScaleLabel =
    QStringLiteral("Echelle temporelle : 1 graduation = 1 seconde");

// The nerve screen's heading for the fibre under the electrodes.
QString electrodeLabel(model::Electrode electrode);

} // namespace display
