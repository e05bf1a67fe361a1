/*
 * Passes each call about the nudge straight to the module and keeps no state of its own.
 */
#include "math/wrappers/CRevolver.h"

#include "slotmath/Machine.h"

namespace gw {

bool CRevolver::isActive() const {
    return machine().spin().hasNudge();
}

void CRevolver::setReelsStop() {
    machine().feeder().armNudge();
}

std::array<int, 5> CRevolver::getSymbolsCount() const {
    return machine().spin().nudges;
}

} // namespace gw
