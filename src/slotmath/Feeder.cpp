#include "slotmath/Feeder.h"

#include <algorithm>
#include <cstdlib>

namespace gw::slotmath {
namespace {

constexpr int kLargestCount = 1'000'000;

/// `place` is never negative.
int wrapForward(int place, int size) {
    if (place < size)
        return place;
    return place < 2 * size ? place - size : place % size;
}

} // namespace

void Feeder::leaveSpin() {
    const Matrix& matrix = nudging_ ? nudged_ : spin_.landed;
    // Field by field: a whole new lane, put together on the stack, would be read back at odd offsets.
    for (int reel = 0; reel < kReels; ++reel) {
        Lane& lane = lanes_[reel];
        lane.remaining = 0;
        lane.plainTo = 0;
        lane.plain = false;
        lane.top = matrix[reel][0];
    }
    nudging_ = false;
}

void Feeder::setSymbolCount(const PerReel<int>& counts) {
    nudging_ = false;
    for (int reel = 0; reel < kReels; ++reel) {
        Lane& lane = lanes_[reel];
        settle(lane);
        const Strip& strip = *spin_.strips[reel];
        lane.remaining = std::clamp(counts[reel], 0, kLargestCount) + kExtraSymbols;
        // The first symbol goes the long way, as it joins the strip onto what the reel shows.
        lane.plainTo = lane.remaining;
        lane.stripBegin = strip.symbols().data();
        lane.stripEnd = lane.stripBegin + strip.size();
        // One place below the first symbol to fly by: each symbol lies one place up the strip.
        lane.read = lane.stripBegin + wrapForward(spin_.stops[reel] - 1 + lane.remaining, strip.size());
    }
}

void Feeder::armNudge() {
    if (nudging_)
        return;
    nudging_ = true;
    nudged_ = spin_.nudged();
    for (int reel = 0; reel < kReels; ++reel) {
        const int nudge = spin_.nudges[reel];
        Lane& lane = lanes_[reel];
        settle(lane);
        lane.remaining = std::min(std::abs(nudge), kColumnCells);
        lane.plainTo = 0;
        // Forward the cells enter at the top, the lowest last; backward at the bottom, the highest last.
        for (int left = 0; left < lane.remaining; ++left)
            nudgeFeed_[reel][left] = nudged_[reel][nudge > 0 ? left : kColumnCells - 1 - left];
        lane.read = nudgeFeed_[reel].data() + lane.remaining;
    }
}

int Feeder::nextTheLongWay(int reel) {
    Lane& lane = lanes_[reel];
    if (lane.remaining == 0)
        return -1;
    if (lane.remaining > kColumnCells)
        return nextFlyingBy(lane);
    // The last five are where the reel comes to rest, from the hidden cell below up to the one above.
    settle(lane);
    lane.read = spin_.landed[reel].data() + lane.remaining;
    lane.plainTo = 0;
    --lane.remaining;
    return *--lane.read;
}

int Feeder::nextFlyingBy(Lane& lane) {
    settle(lane);
    --lane.remaining;
    if (lane.read == lane.stripBegin)
        lane.read = lane.stripEnd;
    const int symbol = *--lane.read;
    int& top = lane.top;
    // The strip is joined onto whatever the reel showed before. No wild is cut in two at the seam:
    // one that has begun to enter is completed, and one that would enter without its feet is left out.
    if (isWild(top) && wildCell(top) != 0)
        --top;
    else
        top = isWild(symbol) && wildCell(symbol) != kRows - 1 ? kJack + wildCell(symbol) : symbol;
    // Once the reel shows the strip as it stands, its whole wilds go on as they stand, and so does the
    // strip: up to its first place, where it wraps round, or up to the cells where the reel comes to rest.
    lane.plain = top == symbol;
    const auto place = static_cast<int>(lane.read - lane.stripBegin);
    lane.plainTo = lane.plain ? std::max(lane.remaining - place, kColumnCells) : lane.remaining;
    return top;
}

void Feeder::settle(Lane& lane) {
    if (lane.plain)
        lane.top = *lane.read;
    lane.plain = false;
}

} // namespace gw::slotmath
