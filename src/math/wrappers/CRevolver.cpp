#include "math/wrappers/CRevolver.h"

#include "slotmath/Machine.h"

namespace gw {

bool CRevolver::isActive() const {
    return machine_.spin().hasNudge();
}

void CRevolver::setReelsStop() {
    machine_.feeder().armNudge();
}

std::array<int, 5> CRevolver::getSymbolsCount() const {
    return machine_.spin().nudges;
}

} // namespace gw
