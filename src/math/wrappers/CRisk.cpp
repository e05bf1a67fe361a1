/*
 * Hands gambles and their history on to the module.
 */
#include "math/wrappers/CRisk.h"

#include "slotmath/Machine.h"

namespace gw {

bool CRisk::isActive() const {
    return machine().canGamble();
}

int CRisk::registerWin(int choice) {
    // Exactly 1 bets on red; any other choice counts as black.
    return machine().gamble(choice == 1).value_or(-1);
}

std::vector<int> CRisk::getHistory() const {
    const auto history = machine().gambleHistory();
    return {history.begin(), history.end()};
}

} // namespace gw
