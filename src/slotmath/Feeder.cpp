#include "slotmath/Feeder.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace gw::slotmath {
namespace {

constexpr int kLargestCount = 1'000'000;

/// `place` is never negative, and seldom beyond the second lap.
int wrapForward(int place, int size) {
    if (place >= 2 * size)
        return place % size;
    // Without a branch: whether it is on the second lap is as good as random.
    return place - (size & -int{place >= size});
}

/// Cell by cell, as the column was just written so.
bool sameColumn(const Column& one, const Column& other) {
    bool same = true;
    for (int row = 0; row < kRows + 2; ++row)
        same &= one[row] == other[row];
    return same;
}

/// The symbol that enters after `top` where the strip holds `symbol`: mostly `symbol` itself. No wild is
/// cut in two at the seam where the strip is joined onto what the reel showed before: one that has begun
/// to enter is completed, and one that would enter without its feet is left out.
int joined(int top, int symbol) {
    if (isWild(top) && wildCell(top) != 0)
        return top - 1;
    return isWild(symbol) && wildCell(symbol) != kRows - 1 ? kJack + wildCell(symbol) : symbol;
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
        lane.looping = false;
        lane.top = matrix[reel][0];
    }
    nudging_ = false;
}

void Feeder::setSymbolCount(const PerReel<int>& counts) {
    nudging_ = false;
    for (int reel = 0; reel < kReels; ++reel) {
        Lane& lane = lanes_[reel];
        settle(lane);
        lane.looping = false;
        const Strip& strip = *spin_.strips[reel];
        lane.remaining = std::clamp(counts[reel], 0, kLargestCount) + kExtraSymbols;
        lane.ring = strip.ring();
        lane.size = strip.size();
        lane.landsOnStrip = sameColumn(spin_.landed[reel], strip.columns()[spin_.stops[reel]]);
        // One place below the first symbol to fly by: each symbol lies one place up the strip.
        const int place = wrapForward(spin_.stops[reel] - 1 + lane.remaining, strip.size());
        lane.symbols = lane.ring;
        lane.offset = place - lane.remaining;
        // Mostly the first symbol is the strip's own, and the rest follow as they stand.
        const int first = lane.ring[place - 1];
        if (joined(lane.top, first) == first) {
            lane.plainFrom = lane.remaining;
            readOn(lane);
        } else {
            lane.plainTo = lane.remaining;
        }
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
        lane.looping = false;
        lane.remaining = std::min(std::abs(nudge), kColumnCells);
        lane.plainTo = 0;
        // Forward the cells enter at the top, the lowest last; backward at the bottom, the highest last.
        for (int left = 0; left < lane.remaining; ++left)
            nudgeFeed_[reel][left] = nudged_[reel][nudge > 0 ? left : kColumnCells - 1 - left];
        lane.symbols = nudgeFeed_[reel].data();
        lane.offset = 0;
    }
}

void Feeder::stop() {
    stopLoop();
    for (Lane& lane : lanes_)
        if (lane.remaining > kFewestSymbols) {
            // Each symbol lies where its count says, so the last of them still lead up to the stop.
            settle(lane);
            lane.remaining = kFewestSymbols;
            rejoin(lane);
        }
}

void Feeder::setLoop() {
    for (Lane& lane : lanes_)
        if (!lane.looping && lane.remaining >= kFewestSymbols) {
            settle(lane);
            lane.looping = true;
            lane.plainTo = std::numeric_limits<int>::max();
        }
}

void Feeder::stopLoop() {
    for (int reel = 0; reel < kReels; ++reel) {
        Lane& lane = lanes_[reel];
        if (!lane.looping)
            continue;
        lane.looping = false;
        // Back onto the stretch that leads up to the stop, where the symbol at each count lies; the seam
        // is joined as at the start of a spin.
        const int place = (spin_.stops[reel] + lane.remaining - 2) % lane.size;
        lane.offset = place - lane.remaining + 1;
        rejoin(lane);
    }
}

int Feeder::nextTheLongWay(int reel) {
    Lane& lane = lanes_[reel];
    if (lane.looping)
        return nextLooping(lane);
    if (lane.remaining == 0)
        return -1;
    if (lane.remaining > kColumnCells)
        return nextFlyingBy(lane);
    // The last five are where the reel comes to rest, from the hidden cell below up to the one above.
    settle(lane);
    lane.symbols = spin_.landed[reel].data();
    lane.offset = 0;
    lane.plainTo = 0;
    --lane.remaining;
    return lane.symbols[lane.remaining];
}

int Feeder::nextFlyingBy(Lane& lane) {
    settle(lane);
    int place = lane.offset + lane.remaining - 1;
    if (place < 0)
        place = (place % lane.size + lane.size) % lane.size;
    --lane.remaining;
    lane.offset = place - lane.remaining;
    const int symbol = lane.ring[place];
    lane.top = joined(lane.top, symbol);
    lane.plainTo = lane.remaining;
    if (lane.top == symbol) {
        lane.plainFrom = lane.remaining;
        readOn(lane);
    }
    return lane.top;
}

int Feeder::nextLooping(Lane& lane) {
    int place = lane.offset + lane.remaining - 1;
    if (place < 0)
        place = (place % lane.size + lane.size) % lane.size;
    // The count stands, so the place moves instead.
    lane.offset = place - lane.remaining;
    lane.top = joined(lane.top, lane.ring[place]);
    return lane.top;
}

void Feeder::readOn(Lane& lane) {
    // Once the reel shows the strip as it stands, its whole wilds go on as they stand, and so does the
    // strip: as far as the ring reaches, and up to the cells where the reel comes to rest unless it
    // rests on the strip's own.
    const int place = lane.offset + lane.remaining;
    lane.plain = true;
    lane.plainTo =
        std::max(lane.remaining - (place + Strip::kRingLead), lane.landsOnStrip ? 0 : kColumnCells);
}

void Feeder::settle(Lane& lane) {
    // The last that flew by is the one handed out last, or the last before the cells of rest.
    if (lane.plain) {
        const int lastFlying = std::max(lane.remaining, kColumnCells);
        if (lastFlying < lane.plainFrom)
            lane.top = lane.symbols[lane.offset + lastFlying];
    }
    lane.plain = false;
}

} // namespace gw::slotmath
