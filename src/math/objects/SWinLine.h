// One winning line as the slot maths reports it.
#pragma once

#include "math/objects/MathTypes.h"

#include <vector>

namespace gw {

struct SWinLine {
    int line_no = 0; ///< Counted from 0.
    int amount = 0;  ///< Length of the run, from the leftmost reel.
    int symbol = 0;
    bool is_left = true;
    std::vector<int> with_wild; ///< Reels on which a wild, or on the closing free spin a volcano, stands in.
    Credits pay = 0;
};

} // namespace gw
