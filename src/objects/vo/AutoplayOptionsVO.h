#pragma once

#include "math/objects/MathTypes.h"

#include <string>
#include <vector>

namespace gw {

/// Autoplay's two switches, its stop rules and its rounds. A limit of 0 is off.
struct AutoplayOptionsVO {
    /// Switched on: the bar shows an autoplay button in place of spin.
    bool isActivate = false;
    bool isStarted = false;
    bool stop_if_any_win = false;
    bool stop_if_free_spins = false;
    Credits stop_if_single_win_more = 0;
    Credits stop_if_credit_decreases = 0;
    Credits stop_if_credit_increases = 0;
    /// Spins left.
    int autoplay_rounds = 10;
    /// The choices for that.
    std::vector<std::string> roundsList;
};

} // namespace gw
