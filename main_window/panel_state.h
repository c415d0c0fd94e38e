#pragma once
// What the control-panel movie is told of the experiment: its variables "enregistrement",
// "animal", "fibre" and "echelle", as texts, so that the panel shows the state in force
// whichever route changed it (keys, menu, commands).

#include "model/electrode.h"

#include <QString>
#include <cstdint>

namespace movie_host {
class MovieControl;
}

namespace ukestrane {

struct PanelState {
    QString enregistrement; // "arrete", "en_cours", "en_pause"
    QString animal;         // "aucun", "decerebre", "demedulle"
    QString fibre;          // "Ia", "II", "M"
    QString echelle;        // "1" (Etroite) .. "4" (Très large)

    bool operator==(const PanelState &) const = default;
};

// The panel's texts for the state. `paused` tells a paused recording from a stopped one
// (both have the recording flag off). pasTemporel is 4, 8, 12 or 16.
PanelState panelState(int32_t preparation, bool recording, bool paused, model::Electrode fibre,
                      int32_t pasTemporel);

// Writes to the panel each variable of `now` that differs from `written`, or every one with
// `all`, and keeps in `written` what was written. A movie without these variables ignores
// them.
void writePanelState(movie_host::MovieControl &panel, const PanelState &now, PanelState &written,
                     bool all);

} // namespace ukestrane
