#include "slotmath/Feeder.h"

#include <algorithm>
#include <cstdlib>

namespace gw::slotmath {
namespace {

constexpr int kLargestCount = 1'000'000;

} // namespace

void Feeder::leaveSpin() {
    const Matrix matrix = position();
    for (int reel = 0; reel < kReels; ++reel)
        top_[reel] = matrix[reel][0];
    remaining_ = {};
    nudging_ = false;
}

void Feeder::setSymbolCount(const PerReel<int>& counts) {
    nudging_ = false;
    for (int reel = 0; reel < kReels; ++reel) {
        remaining_[reel] = std::clamp(counts[reel], 0, kLargestCount) + kExtraSymbols;
        // One place below the first symbol to fly by: each pull steps up the strip before it reads.
        // The stop and the count are never negative, so one remainder wraps it.
        const Strip& strip = *spin_.strips[reel];
        cursors_[reel] = {strip.columns().data(), strip.size(),
                          (spin_.stops[reel] - 1 + remaining_[reel]) % strip.size()};
    }
}

void Feeder::armNudge() {
    if (nudging_)
        return;
    nudging_ = true;
    nudged_ = spin_.nudged();
    for (int reel = 0; reel < kReels; ++reel)
        remaining_[reel] = std::abs(spin_.nudges[reel]);
}

} // namespace gw::slotmath
