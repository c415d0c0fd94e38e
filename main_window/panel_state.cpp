/*
 * Turns the experiment's state into the four texts the control-panel movie reads, and writes only
 * those that changed since the last write. updatePanel builds the state from the model and the
 * sweep, and passes panelWritten_ as the record of what the panel holds.
 */
#include "main_window/panel_state.h"

#include "main_window/ukestrane.h"
#include "movie_host/movie_control.h"

#include <array>
#include <utility>

namespace ukestrane {

PanelState panelState(int32_t preparation, bool recording, bool paused, model::Electrode fibre,
                      int32_t pasTemporel) {
    PanelState state;
    // Recording takes precedence over paused, so with both flags set the text is "en_cours".
    state.enregistrement = recording ? QStringLiteral("en_cours")
                           : paused  ? QStringLiteral("en_pause")
                                     : QStringLiteral("arrete");
    // Preparation 1 and 2 name the cat; any other value, 0 included, gives "aucun".
    state.animal = preparation == 1   ? QStringLiteral("decerebre")
                   : preparation == 2 ? QStringLiteral("demedulle")
                                      : QStringLiteral("aucun");
    state.fibre = fibre == model::Electrode::Ia   ? QStringLiteral("Ia")
                  : fibre == model::Electrode::II ? QStringLiteral("II")
                                                  : QStringLiteral("M");
    // Steps 4, 8, 12 and 16 become "1" to "4"; a step between them truncates, so 10 gives "2".
    state.echelle = QString::number(pasTemporel / 4);
    return state;
}

void writePanelState(movie_host::MovieControl &panel, const PanelState &now, PanelState &written,
                     bool all) {
    const std::array<std::pair<const char16_t *, QString PanelState::*>, 4> variables{{
        {u"enregistrement", &PanelState::enregistrement},
        {u"animal", &PanelState::animal},
        {u"fibre", &PanelState::fibre},
        {u"echelle", &PanelState::echelle},
    }};
    for (const auto &[name, member] : variables) {
        if (!all && now.*member == written.*member)
            continue;
        panel.SetVariable(QString::fromUtf16(name), now.*member);
        written.*member = now.*member; // after the write: a failed one is tried again
    }
}

} // namespace ukestrane

void TFormKestrane::updatePanel(bool all) {
    const ukestrane::PanelState now = ukestrane::panelState(
        Model.Preparation, Sweep.Enregistrement, recordingPaused_, electrode(), Sweep.PasTemporel);
    ukestrane::writePanelState(*FlashMenu, now, panelWritten_, all);
}
