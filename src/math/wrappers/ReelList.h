// Turns the module's sets of reels, one bit to a reel, into the lists that the game reads.
#pragma once

#include <bit>
#include <vector>

namespace gw {

/// The indices of the reels, in ascending order.
inline std::vector<int> reelList(unsigned reels) {
    std::vector<int> list;
    for (; reels != 0; reels &= reels - 1)
        list.push_back(std::countr_zero(reels));
    return list;
}

} // namespace gw
