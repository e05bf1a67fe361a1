/*
 * Reads the last prize from the module and passes on requests for outcomes.
 */
#include "math/wrappers/CExtended.h"

#include "slotmath/Machine.h"

namespace gw {

Credits CExtended::getLastPrize() const {
    return machine().lastPrize();
}

void CExtended::requestDemoDirect(int id_demo) {
    machine().force(id_demo);
}

} // namespace gw
