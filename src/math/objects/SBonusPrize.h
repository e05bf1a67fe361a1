// The content of one box of the love bonus.
#pragma once

#include "math/objects/MathTypes.h"

namespace gw {

struct SBonusPrize {
    static constexpr int WLB_PRIZE = 0;
    static constexpr int WLB_NEXT_LEVEL = 1;
    static constexpr int WLB_MISTERY_PRIZE = 2;

    int WLB_type = WLB_PRIZE;
    Credits WLB_win = 0;
    bool WLB_is_potential = true; ///< False for the box that the player wins.
    int WLB_level = 0;
};

} // namespace gw
