#include "slotmath/Feeder.h"

#include <algorithm>
#include <cstdlib>

namespace gw::slotmath {
namespace {

constexpr int kColumnCells = kRows + 2;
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
    for (int reel = 0; reel < kReels; ++reel)
        remaining_[reel] = std::clamp(counts[reel], 0, kLargestCount) + kExtraSymbols;
}

void Feeder::armNudge() {
    if (nudging_)
        return;
    nudging_ = true;
    for (int reel = 0; reel < kReels; ++reel)
        remaining_[reel] = std::abs(spin_.nudges[reel]);
}

int Feeder::next(int reel) {
    if (remaining(reel) == 0)
        return -1;
    const int left = --remaining_[reel];
    if (nudging_)
        return position()[reel][spin_.nudges[reel] > 0 ? left : kColumnCells - 1 - left];
    return left < kColumnCells ? spin_.landed[reel][left] : nextFlyingBy(reel);
}

int Feeder::nextFlyingBy(int reel) {
    int& top = top_[reel];
    // The strip is joined onto whatever the reel showed before. No wild is cut in two at the seam:
    // one that has begun to enter is completed, and one that would enter without its feet is left out.
    if (isWild(top) && wildCell(top) != 0)
        return --top;
    const int symbol = spin_.strips[reel]->symbol(spin_.stops[reel] - 1 + remaining_[reel]);
    top = isWild(symbol) && wildCell(symbol) != kRows - 1 ? kJack + wildCell(symbol) : symbol;
    return top;
}

} // namespace gw::slotmath
