#include "model/step.h"

#include "model/arithmetic.h"
#include "model/stretch_text.h"

namespace model {

namespace {

constexpr int32_t spinalCat = 2;

// Discharge count for the placement, before the floor at 0.
int32_t rawCount(const ModelState &s, int32_t variation, Electrode e) {
    using namespace arith;
    switch (e) {
    case Electrode::Ia:
        return add(add(quotient(s.Etirement, 5), mul(5, variation)), 5);
    case Electrode::II:
        return add(add(quotient(variation, 5), mul(2, s.Etirement)), 5);
    case Electrode::Motor:
        break;
    }
    // A tension beyond the 32-bit range saturates the count rather than wrapping it.
    return nearestInt32(static_cast<long double>(s.Tension) / 5.0L);
}

} // namespace

TickResult step(ModelState &s, std::string_view stretchText, int32_t DernierY, Electrode e) {
    using namespace arith;
    using ld = long double;

    if (s.Preparation == 0) {
        return {0, 0};
    }

    // The rate term lags the stretch by one tick: both readings predate this one.
    const int32_t variation = DernierY > 0 ? sub(s.Etirement, s.EtirementPrecedent) : 0;

    s.EtirementPrecedent = s.Etirement;
    s.Etirement = stretchFromText(stretchText);

    // A rising stretch restarts the relaxation.
    if (s.Etirement > s.EtirementPrecedent) {
        s.Adaptation = 0.0;
    }

    s.Raideur = static_cast<ld>(mul(s.Etirement, 6)) / 8.0L;
    s.Tension = static_cast<ld>(s.Etirement) * static_cast<ld>(s.Raideur) + TensionBase;

    // The adaptation closes a quarter of its distance to half the stretch-dependent tension.
    s.Adaptation = static_cast<ld>(s.Adaptation) +
                   ((static_cast<ld>(s.Tension) - TensionBase) * 0.5L - s.Adaptation) / 4.0L;
    if (static_cast<ld>(s.Tension) * 0.5L < s.Adaptation) {
        s.Adaptation = static_cast<ld>(s.Tension) * 0.5L;
    }

    s.Tension = static_cast<ld>(s.Tension) - s.Adaptation;
    if (TensionBase > s.Tension) {
        s.Tension = TensionBase;
    }

    if (s.PatteEtiree) {
        s.Inhibition = static_cast<ld>(s.Inhibition) * 2.0L + 1.0L;
        if (s.Inhibition > s.Tension) {
            s.Inhibition = s.Tension;
        }
    } else {
        s.Inhibition = static_cast<ld>(s.Inhibition) / 2.0L;
        if (s.Inhibition < 0.0) {
            s.Inhibition = 0.0;
        }
        // Released leg: the relaxation starts again, from the next tick's tension on.
        if (s.PatteEtireePrecedente) {
            s.Adaptation = 0.0;
        }
    }
    s.PatteEtireePrecedente = s.PatteEtiree;

    s.Tension = static_cast<ld>(s.Tension) - s.Inhibition;
    if (quotient(TensionBase, 2) > s.Tension) {
        s.Tension = quotient(TensionBase, 2);
    }

    int32_t count = rawCount(s, variation, e);
    if (count < 0) {
        count = 0;
    }

    // The spinal cat is a plain spring, and its motor fibre stays silent.
    if (s.Preparation == spinalCat) {
        s.Tension = mul(2, s.Etirement);
        if (e == Electrode::Motor) {
            count = 0;
        }
    }

    return {variation, count};
}

} // namespace model
