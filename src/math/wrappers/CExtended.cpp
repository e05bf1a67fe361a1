#include "math/wrappers/CExtended.h"

#include "slotmath/Machine.h"

namespace gw {

Credits CExtended::getLastPrize() const {
    return machine_.lastPrize();
}

void CExtended::requestDemoDirect(int id_demo) {
    machine_.force(id_demo);
}

} // namespace gw
