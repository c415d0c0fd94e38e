#include "recording/csv.h"

#include "recording/names.h"
#include "recording/numbers.h"

namespace recording {

std::string csvText(const Recording &recording, std::string_view sep) {
    std::string text(ByteOrderMark);
    text.reserve(text.size() + 96 * (recording.size() + 1));
    auto endField = [&text](bool last) { text += last ? "\r\n" : ";"; };

    const std::size_t fields = std::size(CsvHeader);
    for (std::size_t i = 0; i < fields; ++i) {
        text += CsvHeader[i];
        endField(i + 1 == fields);
    }
    for (std::size_t i = 0; i < recording.size(); ++i) {
        const Sample &s = recording.at(i);
        text += exact(s.time(), sep);
        endField(false);
        text += std::to_string(s.column);
        endField(false);
        text += exact(s.stretchMm(), sep);
        endField(false);
        text += exact(s.Tension, sep);
        endField(false);
        text += std::to_string(s.impulses);
        endField(false);
        text += std::to_string(s.frequency());
        endField(false);
        text += animalName(s.Preparation);
        endField(false);
        text += fibreName(s.fibre);
        endField(false);
        text += std::to_string(s.PasTemporel);
        endField(false);
        text += s.legHeld ? "oui" : "non";
        endField(true);
    }
    return text;
}

} // namespace recording
