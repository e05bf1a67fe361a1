#include "math/wrappers/CRisk.h"

#include "slotmath/Machine.h"

namespace gw {

bool CRisk::isActive() const {
    return machine_.canGamble();
}

int CRisk::registerWin(int choice) {
    return machine_.gamble(choice == 1).value_or(-1);
}

} // namespace gw
