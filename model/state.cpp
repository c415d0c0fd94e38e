/*
 * Restores the per-recording model fields; other ModelState fields keep their values.
 */
#include "model/state.h"

namespace model {

void resetModel(ModelState &s) {
    s.Adaptation = 1000.0;
    s.Inhibition = 0.0;
    s.PatteEtiree = false;
    s.PatteEtireePrecedente = false;
}

} // namespace model
