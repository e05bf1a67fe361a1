#include "math/wrappers/CBonus.h"

#include "slotmath/Machine.h"

namespace gw {

static_assert(static_cast<int>(slotmath::BoxKind::Prize) == SBonusPrize::WLB_PRIZE &&
              static_cast<int>(slotmath::BoxKind::NextLevel) == SBonusPrize::WLB_NEXT_LEVEL &&
              static_cast<int>(slotmath::BoxKind::Mystery) == SBonusPrize::WLB_MISTERY_PRIZE);

bool CBonus::isActive() const {
    return machine_.love().isWon();
}

std::vector<SBonusPrize> CBonus::getPrizes(int level) const {
    std::vector<SBonusPrize> prizes;
    for (const slotmath::Box& box : machine_.love().boxes(level))
        prizes.push_back({.WLB_type = static_cast<int>(box.kind),
                          .WLB_win = box.prize,
                          .WLB_is_potential = !prizes.empty(),
                          .WLB_level = level});
    return prizes;
}

} // namespace gw
