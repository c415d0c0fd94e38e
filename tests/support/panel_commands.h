#pragma once
// The seventeen commands the control panel sends, as the main window knows them: shared by
// the tests, the soak driver and the fuzz target that send or expect them.

#include <array>

namespace test_support {

inline constexpr std::array<const char *, 17> panelCommands{
    "fibreIa",
    "plus_fuseau",
    "fibreII",
    "fibreM",
    "echelle1",
    "echelle2",
    "echelle3",
    "echelle4",
    "stoprecord",
    "startrecord",
    "pauserecord",
    "quitter",
    "presenter_dispositif",
    "aide",
    "retirer_chat",
    "utiliser_chat_decerebre",
    "utiliser_chat_demedulle",
};

} // namespace test_support
