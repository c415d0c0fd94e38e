#include "recording/readout_text.h"

#include "recording/numbers.h"

namespace recording {

namespace {

// A non-breaking space between a number and its unit.
constexpr std::string_view Nbsp = "\u00a0";

std::string withUnit(const std::string &number, std::string_view unit) {
    return number + std::string(Nbsp) + std::string(unit);
}

struct CursorTexts {
    std::string time, stretch, tension, frequency;
};

CursorTexts cursorTexts(const std::optional<CursorReading> &cursor, std::string_view sep) {
    if (!cursor)
        return {};
    if (!cursor->sample) {
        const std::string dash(NotReached);
        return {dash, dash, dash, dash};
    }
    const Sample &s = *cursor->sample;
    return {withUnit(fixed(s.time(), 1, sep), "s"), withUnit(fixed(s.stretchMm(), 1, sep), "mm"),
            withUnit(fixed(s.Tension, 1, sep), "N"),
            withUnit(std::to_string(s.frequency()), "imp/s")};
}

struct BetweenTexts {
    std::string dt, stretch, tension, impulses, mean;
};

BetweenTexts betweenTexts(const Readout &r, std::string_view sep) {
    if (!r.a || !r.b)
        return {};
    if (!r.between) {
        const std::string dash(NotReached);
        return {dash, dash, dash, dash, dash};
    }
    return {withUnit(fixed(r.dt, 1, sep, true), "s"),
            withUnit(fixed(r.dStretchMm, 1, sep, true), "mm"),
            withUnit(fixed(r.dTension, 1, sep, true), "N"), std::to_string(r.impulses),
            r.meanFrequency ? withUnit(fixed(*r.meanFrequency, 1, sep), "imp/s")
                            : std::string(NotReached)};
}

} // namespace

std::vector<ReadoutRow> readoutTable(const Readout &readout, std::string_view sep) {
    const CursorTexts a = cursorTexts(readout.a, sep);
    const CursorTexts b = cursorTexts(readout.b, sep);
    const BetweenTexts d = betweenTexts(readout, sep);
    return {
        {"", "A", "B", "B \u2212 A"},
        {"Temps", a.time, b.time, d.dt},
        {"Étirement", a.stretch, b.stretch, d.stretch},
        {"Tension", a.tension, b.tension, d.tension},
        {"Fréquence", a.frequency, b.frequency, ""},
        {"Impulsions", "", "", d.impulses},
        {"Fréquence moyenne", "", "", d.mean},
    };
}

std::string readoutLine(const Readout &readout, std::string_view sep) {
    std::string line;
    auto part = [&line](std::string_view name, const CursorTexts &t) {
        if (!line.empty())
            line += " ; ";
        line += std::string(name) + "\u00a0: " + t.time + ", " + t.stretch + ", " + t.tension +
                ", " + t.frequency;
    };
    if (readout.a)
        part("A", cursorTexts(readout.a, sep));
    if (readout.b)
        part("B", cursorTexts(readout.b, sep));
    if (readout.a && readout.b) {
        const BetweenTexts d = betweenTexts(readout, sep);
        line += " ; B \u2212 A\u00a0: " + d.dt + ", " + d.stretch + ", " + d.tension + ", " +
                d.impulses + (readout.between ? " impulsions" : "") + ", " + d.mean;
        if (readout.between && readout.meanFrequency)
            line += " en moyenne";
    }
    return line;
}

} // namespace recording
