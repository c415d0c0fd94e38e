// Fuzz target: the stretch texts an apparatus movie may answer, through the model's ticks
// and the tension text sent back. The input is a run of ticks: each line is one stretch
// text, and its first byte chooses the animal, the fibre, the leg and whether the sweep has
// a previous point.
#include "model/arithmetic.h"
#include "model/model.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool condition, const char *what) {
    if (!condition) {
        std::fprintf(stderr, "stretch_fuzz: %s\n", what);
        std::abort();
    }
}

// The tension text read back as a number (separator ',' or '.'; " N" at the end).
double valueOfText(std::string text, char separator) {
    require(text.size() >= 3 && text.compare(text.size() - 2, 2, " N") == 0,
            "tension text does not end in \" N\"");
    text.resize(text.size() - 2);
    for (char &c : text) {
        if (c == separator)
            c = '.';
        else
            require(c == '-' || c == 'E' || (c >= '0' && c <= '9'),
                    "tension text holds an unexpected character");
    }
    return std::strtod(text.c_str(), nullptr);
}

void tick(model::ModelState &s, uint8_t choices, std::string_view text) {
    s.Preparation = (choices & 1) ? 2 : 1;
    const auto electrode = static_cast<model::Electrode>((choices >> 1) % 3);
    model::applyApparatusCommand(s, (choices & 8) ? "pattetiree" : "pattelachee");
    const int32_t dernierY = (choices & 16) ? 100 : -1;

    const model::TickResult result = model::step(s, text, dernierY, electrode);

    require(s.Etirement == model::stretchFromText(text), "step did not read the stretch text");
    require(model::stretchFromText(" " + std::string(text)) == s.Etirement,
            "a leading space changes the stretch");
    require(result.NombreImpulsions >= 0, "negative discharge count");
    require(std::isfinite(s.Tension), "tension not finite");
    if (s.Preparation == 2)
        require(s.Tension == static_cast<double>(model::arith::mul(2, s.Etirement)),
                "spinal cat's tension is not twice the stretch");
    else
        require(s.Tension >= 4.0, "tension below its floor");

    for (const char separator : {',', '.'}) {
        const std::string sent = model::tensionText(s.Tension, std::string(1, separator));
        const double back = valueOfText(sent, separator);
        const double tolerance = std::fabs(s.Tension) < 1e14 ? 0.05 + std::fabs(s.Tension) * 1e-15
                                                             : std::fabs(s.Tension) * 1e-14;
        if (!(std::fabs(back - s.Tension) <= tolerance))
            std::fprintf(stderr, "tension %.17g sent as \"%s\"\n", s.Tension, sent.c_str());
        require(std::fabs(back - s.Tension) <= tolerance, "tension text far from the tension");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    model::ModelState state;
    model::resetModel(state);
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    std::size_t start = 0;
    while (start < input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos)
            end = input.size();
        const std::string_view line = input.substr(start, end - start);
        if (!line.empty())
            tick(state, static_cast<uint8_t>(line[0]), line.substr(1));
        start = end + 1;
    }
    return 0;
}
