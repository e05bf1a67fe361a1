// The achievement counts as the save file keeps them.
#pragma once

#include <array>

namespace gw {

struct AchieveSave {
    /// The count of the rank ladder.
    int ownedMain = 0;
    /// The counts of the medal ladders, in the order md, vew, wlb, vg, foak, bw.
    std::array<int, 6> ownedMedals{};

    bool operator==(const AchieveSave&) const = default;
};

} // namespace gw
