/*
 * Reads the love bonus out of the module and records the picks there, with no state of its own.
 */
#include "math/wrappers/CBonus.h"

#include "slotmath/Machine.h"

namespace gw {

// getPrizes casts the box kind straight to a number, so both sets must agree; a change to one
// alone stops the build.
static_assert(static_cast<int>(slotmath::BoxKind::Prize) == SBonusPrize::WLB_PRIZE &&
              static_cast<int>(slotmath::BoxKind::NextLevel) == SBonusPrize::WLB_NEXT_LEVEL &&
              static_cast<int>(slotmath::BoxKind::Mystery) == SBonusPrize::WLB_MISTERY_PRIZE);

bool CBonus::isActive() const {
    return machine().love().isWon();
}

std::vector<SBonusPrize> CBonus::getPrizes(int level) const {
    std::vector<SBonusPrize> prizes;
    // The list is still empty when the first box is built, so only that one gets WLB_is_potential
    // false: three boxes give false, true, true.
    for (const slotmath::Box& box : machine().love().boxes(level))
        prizes.push_back({.WLB_type = static_cast<int>(box.kind),
                          .WLB_win = box.prize,
                          .WLB_is_potential = !prizes.empty(),
                          .WLB_level = level});
    return prizes;
}

int CBonus::getLevelCount() const {
    return machine().love().levelCount();
}

bool CBonus::registerWin(int objectIndex) {
    return machine().pickLoveBox(objectIndex);
}

bool CBonus::isFinished(int level) const {
    return machine().love().isPicked(level);
}

bool CBonus::isClosing() const {
    return machine().love().allPicked();
}

int CBonus::getLastSelection() const {
    return machine().love().lastPick();
}

} // namespace gw
