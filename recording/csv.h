#pragma once
// The kept recording as a spreadsheet table: UTF-8 with a byte-order mark (so that the
// accents open right in the common spreadsheets), ";" between fields, the decimal
// separator of the system's language in numbers, one row per tick after a header row in
// French with the units. Numbers are written so that they read back exactly.

#include "recording/recording.h"

#include <string>
#include <string_view>

namespace recording {

inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The header row's fields, in order.
inline constexpr std::string_view CsvHeader[] = {
    "Temps (s)",
    "Colonne de l'écran (pixel)",
    "Étirement (mm)",
    "Tension (N)",
    "Impulsions dans le pas (nombre)",
    "Fréquence de décharge (imp/s)",
    "Animal",
    "Fibre",
    "Échelle temporelle (pixels par pas)",
    "Patte maintenue",
};

// The whole table, lines ended by CR LF.
std::string csvText(const Recording &recording, std::string_view decimalSeparator);

} // namespace recording
