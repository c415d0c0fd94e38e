/*
 * Computes from a recording the value an exercise asks for, or says what must be recorded first.
 * Each measure looks for stretches of consecutive ticks of one run matching the exercise's animal
 * and, for discharge measures, its fibre: holds at a fixed stretch with the leg free, rises of the
 * stretch (ramps), or the leg held. For holds and the held leg, the longest span that is long
 * enough is used, then averaged or read at one tick. Stretch is compared in half-millimetre units,
 * so 2 mm is 4; measure dispatches on the exercise's measure.
 */
#include "exercises/measures.h"

#include "exercises/french.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace exercises {

namespace {

// A stretch of consecutive ticks [begin, end) of the recording.
struct Span {
    size_t begin = 0, end = 0;
    size_t size() const { return end - begin; }
};

// A tick continues its neighbour's run only if no new run started there and the animal and fibre
// did not change.
bool sameRun(const Sample &before, const Sample &s) {
    return !s.startsRun && before.Preparation == s.Preparation && before.fibre == s.fibre;
}

// Maximal spans of consecutive ticks of one run where `keep` holds for every tick and for
// every pair of neighbours (`together`).
std::vector<Span> spans(const Recording &r, const std::function<bool(const Sample &)> &keep,
                        const std::function<bool(const Sample &, const Sample &)> &together) {
    // Greedy scan: a span starts at a kept tick and grows while the next tick is kept, in the same
    // run and together with its neighbour, so spans never overlap.
    std::vector<Span> found;
    size_t i = 0;
    while (i < r.size()) {
        if (!keep(r[i])) {
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < r.size() && keep(r[j]) && sameRun(r[j - 1], r[j]) && together(r[j - 1], r[j]))
            ++j;
        found.push_back({i, j});
        i = j;
    }
    return found;
}

// Among spans of at least atLeast ticks, the first of the greatest size wins; none long enough
// gives nullopt.
std::optional<Span> longest(const std::vector<Span> &all, size_t atLeast) {
    std::optional<Span> best;
    for (const Span &s : all)
        if (s.size() >= atLeast && (!best || s.size() > best->size()))
            best = s;
    return best;
}

double mean(const Recording &r, Span s, const std::function<double(const Sample &)> &value) {
    double sum = 0.0;
    for (size_t i = s.begin; i < s.end; ++i)
        sum += value(r[i]);
    // An empty span gives 0 rather than a division by zero.
    return s.size() == 0 ? 0.0 : sum / static_cast<double>(s.size());
}

double tensionOf(const Sample &s) {
    return s.Tension;
}
double countOf(const Sample &s) {
    return s.NombreImpulsions;
}

int32_t stretchUnits(const Exercise &e) {
    // Half-millimetre units: 2,5 mm gives 5, and an exercise without a stretch gives 0.
    return static_cast<int32_t>(std::lround(e.etirementMm.value_or(0.0) * 2.0));
}

std::string mm(const Exercise &e) {
    return frenchNumber(e.etirementMm.value_or(0.0)) + Nbsp + "mm";
}

// The ticks of the exercise's animal (and fibre, for the discharge measures).
std::function<bool(const Sample &)> ofExercise(const Exercise &e) {
    // The exercise is captured by reference, so the predicate must not outlive it.
    return [&e](const Sample &s) {
        return s.Preparation == e.Preparation && (!e.fibre || s.fibre == *e.fibre);
    };
}

std::string withWhat(const Exercise &e) {
    std::string text = " avec " + animalName(e.Preparation);
    if (e.fibre)
        text += ", les microélectrodes sur " + fibreName(*e.fibre);
    return text + ".";
}

// Holds: a stretch kept, the leg free.
std::vector<Span> holds(const Recording &r, const Exercise &e, int32_t units) {
    const auto mine = ofExercise(e);
    return spans(
        r, [&](const Sample &s) { return mine(s) && s.Etirement == units && !s.PatteEtiree; },
        [](const Sample &, const Sample &) { return true; });
}

struct RampFound {
    size_t start, top; // the tick before the rise, the tick the top is reached
    double speed;      // units per tick
};

std::vector<RampFound> ramps(const Recording &r, const Exercise &e) {
    std::vector<RampFound> found;
    const auto mine = ofExercise(e);
    size_t i = 0;
    // A ramp starts at a tick followed by a higher stretch in the same run, runs over
    // non-decreasing ticks and ends at the last rise (top) once more than RampPauseTicks flat
    // ticks follow or the stretch falls.
    while (i + 1 < r.size()) {
        if (!(mine(r[i]) && mine(r[i + 1]) && sameRun(r[i], r[i + 1]) &&
              r[i + 1].Etirement > r[i].Etirement)) {
            ++i;
            continue;
        }
        const size_t start = i;
        size_t top = i + 1, j = i + 1;
        int pause = 0;
        while (j + 1 < r.size() && mine(r[j + 1]) && sameRun(r[j], r[j + 1]) &&
               r[j + 1].Etirement >= r[j].Etirement) {
            ++j;
            if (r[j].Etirement > r[j - 1].Etirement) {
                top = j;
                pause = 0;
            } else if (++pause > RampPauseTicks) {
                break;
            }
        }
        // Speed is the rise over the ticks taken: 0 to 8 units with the top four ticks after start
        // gives 2 units per tick.
        const int32_t rise = r[top].Etirement - r[start].Etirement;
        if (rise >= RampRise)
            found.push_back({start, top, static_cast<double>(rise) / double(top - start)});
        // The search resumes at the top, so a later rise after a flat part can start a new ramp
        // there.
        i = top;
    }
    return found;
}

bool ofKind(const RampFound &ramp, Ramp kind) {
    // Speeds above 0.5 and below 1 unit per tick match neither kind.
    return kind == Ramp::Fast ? ramp.speed >= 1.0 : ramp.speed <= 0.5;
}

MeasureResult missing(std::string what) {
    return {std::nullopt, "Enregistrez d'abord " + std::move(what)};
}

MeasureResult restingTension(const Exercise &e, const Recording &r) {
    const auto mine = ofExercise(e);
    const auto rest = longest(
        spans(
            r, [&](const Sample &s) { return mine(s) && s.Etirement == 0 && !s.PatteEtiree; },
            [](const Sample &, const Sample &) { return true; }),
        RestTicks);
    if (!rest)
        return missing("au moins 2" + std::string(Nbsp) + "secondes au repos (étirement 0" + Nbsp +
                       "mm, patte lâchée)" + withWhat(e));
    // The last second: what a release or a reset left has died away.
    return {mean(r, {rest->end - 10, rest->end}, tensionOf), {}};
}

MeasureResult plateauTension(const Exercise &e, const Recording &r) {
    const auto hold = longest(holds(r, e, stretchUnits(e)), PlateauTicks);
    if (!hold)
        return missing("un étirement de " + mm(e) + " maintenu au moins 2" + Nbsp +
                       "secondes (patte lâchée)" + withWhat(e));
    // The tension at the last tick of the longest hold, after it has settled during the hold.
    return {r[hold->end - 1].Tension, {}};
}

MeasureResult holdFrequency(const Exercise &e, const Recording &r) {
    // The rate term lags by one tick: the first two ticks of a hold still feel the ramp.
    const auto hold = longest(holds(r, e, stretchUnits(e)), HoldTicks);
    if (!hold)
        return missing("un étirement de " + mm(e) + " maintenu au moins 1" + Nbsp + "seconde" +
                       withWhat(e));
    // A hold over ticks 10 to 29 averages ticks 12 to 29.
    return {mean(r, {hold->begin + 2, hold->end}, countOf), {}};
}

MeasureResult peakFrequency(const Exercise &e, const Recording &r) {
    std::optional<double> peak;
    for (const RampFound &ramp : ramps(r, e)) {
        if (!ofKind(ramp, *e.rampe))
            continue;
        // The rate term lags by a tick: the discharge of the last step shows one tick later.
        const size_t end = std::min(r.size(), ramp.top + 2);
        // Scans from the tick before the rise to one tick past the top, stopping where the run
        // changes; the peak is the highest count over all ramps of the asked kind.
        for (size_t i = ramp.start; i < end && sameRun(r[ramp.start], r[i]); ++i)
            peak = std::max(peak.value_or(0.0), countOf(r[i]));
    }
    if (!peak) {
        // Relies on e.rampe being set, which finish requires for this measure.
        const bool fast = *e.rampe == Ramp::Fast;
        return missing(std::string("un étirement ") + (fast ? "rapide" : "lent") + " d'au moins 2" +
                       Nbsp + "mm (bouton " +
                       quoted(typeset(fast ? "Étirer vite (0,4 s)" : "Étirer lentement (4 s)")) +
                       ")" + withWhat(e));
    }
    return {peak, {}};
}

MeasureResult adaptationDrop(const Exercise &e, const Recording &r) {
    const int32_t units = stretchUnits(e);
    const std::vector<Span> all = holds(r, e, units);
    std::optional<double> best;
    size_t bestLength = 0;
    for (const RampFound &ramp : ramps(r, e)) {
        // Only ramps whose top is exactly the exercise's stretch, with the leg free, count.
        if (r[ramp.top].Etirement != units || r[ramp.top].PatteEtiree)
            continue;
        for (const Span &hold : all) {
            // The hold must start at the ramp's top and last at least PlateauTicks; the longest
            // such hold decides, and an equal length keeps the earlier result.
            if (hold.begin != ramp.top || hold.size() < PlateauTicks || hold.size() <= bestLength)
                continue;
            double top = r[ramp.top].Tension;
            // The top tension is the highest of the hold's first three ticks: 30, 32, 31 then 28
            // at the hold's end gives a drop of 4.
            for (size_t i = ramp.top; i < std::min(hold.end, ramp.top + 3); ++i)
                top = std::max(top, r[i].Tension);
            best = top - r[hold.end - 1].Tension;
            bestLength = hold.size();
        }
    }
    if (!best)
        return missing("un étirement jusqu'à " + mm(e) + " suivi d'un maintien d'au moins 2" +
                       Nbsp + "secondes (patte lâchée)" + withWhat(e));
    return {best, {}};
}

MeasureResult heldLeg(const Exercise &e, const Recording &r, double (*value)(const Sample &)) {
    const auto mine = ofExercise(e);
    const auto held = longest(
        spans(
            r, [&](const Sample &s) { return mine(s) && s.PatteEtiree && s.Etirement >= 4; },
            [](const Sample &, const Sample &) { return true; }),
        HeldLegTicks);
    if (!held)
        return missing("la patte maintenue étirée à 2" + std::string(Nbsp) +
                       "mm ou plus pendant au moins 1" + Nbsp + "seconde (bouton " +
                       quoted("Maintenir la patte étirée") + ")" + withWhat(e));
    // The first five ticks of the held span are left out of the mean.
    return {mean(r, {held->begin + 5, held->end}, value), {}};
}

} // namespace

std::string animalName(int32_t Preparation) {
    // Any value other than 2 is named the decerebrate cat.
    return Preparation == 2 ? "le chat démédullé" : "le chat décérébré";
}

std::string fibreName(model::Electrode e) {
    switch (e) {
    case model::Electrode::Ia:
        return "la fibre Ia";
    case model::Electrode::Motor:
        return "la fibre motrice";
    default:
        // Any other electrode is named fibre II.
        return "la fibre II";
    }
}

MeasureResult measure(const Exercise &e, const Recording &recording) {
    switch (e.mesure) {
    case Measure::RestingTension:
        return restingTension(e, recording);
    case Measure::PlateauTension:
        return plateauTension(e, recording);
    case Measure::HoldFrequency:
        return holdFrequency(e, recording);
    case Measure::PeakFrequency:
        return peakFrequency(e, recording);
    case Measure::AdaptationDrop:
        return adaptationDrop(e, recording);
    case Measure::HeldLegTension:
        return heldLeg(e, recording, tensionOf);
    case Measure::HeldLegFrequency:
        return heldLeg(e, recording, countOf);
    }
    // Reached for a Measure value outside the listed cases: no value and an empty message.
    return {};
}

} // namespace exercises
