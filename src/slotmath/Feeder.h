// Hands the reels their symbols: the stretch of strip that leads up to the stop, then those of a nudge.
// It reads each symbol where it lies when asked, and so never allocates.
#pragma once

#include "slotmath/Spin.h"

namespace gw::slotmath {

class Feeder {
public:
    /// Added to every count. A reel pulls five symbols before it reaches the speed at which it can stop.
    static constexpr int kExtraSymbols = 8;

    /// Follows `spin`, which its owner replaces in place.
    explicit Feeder(const Spin& spin) : spin_(spin) {}

    /// To be called before the spin is replaced: the reels set off from its last position.
    void leaveSpin();
    void setSymbolCount(const PerReel<int>& counts);
    /// Loads the nudge's symbols, once; from now on the position is the nudged one.
    void armNudge();

    int remaining(int reel) const { return isReel(reel) ? lanes_[reel].remaining : 0; }

    /// -1 when the reel has no symbol left.
    // Every reel asks for a score of symbols a spin, one call each. Most of them lie one after another
    // in memory, in the order they are handed out, and are read at once; the rest go the long way.
    int next(int reel) {
        if (!isReel(reel))
            return -1;
        Lane& lane = lanes_[reel];
        if (lane.remaining <= lane.plainTo)
            return nextTheLongWay(reel);
        --lane.remaining;
        return *--lane.read;
    }

    Matrix position() const { return nudging_ ? nudged_ : spin_.landed; }

private:
    static constexpr int kColumnCells = kRows + 2;

    static constexpr bool isReel(int reel) { return reel >= 0 && reel < kReels; }

    struct Lane {
        /// The symbol handed out last; the next one lies just before it.
        const int* read = nullptr;
        int remaining = 0;
        /// While the remaining count is above this, the next symbol is the one before `read`.
        int plainTo = 0;
        /// The reel's strip, one symbol a place, while the symbols that fly by come from it.
        const int* stripBegin = nullptr;
        const int* stripEnd = nullptr;
        /// The symbol that entered the reel last, unless a stretch read at once has gone on since: then it
        /// is where `read` points.
        int top = 0;
        bool plain = false;
    };

    int nextTheLongWay(int reel);
    int nextFlyingBy(Lane& lane);
    /// Brings `top` up to date.
    static void settle(Lane& lane);

    const Spin& spin_;
    PerReel<Lane> lanes_{};
    bool nudging_ = false;
    /// The spin's nudged position, worked out once when the nudge is armed.
    Matrix nudged_{};
    /// Each reel's nudge symbols, the last to be handed out first.
    Matrix nudgeFeed_{};
};

} // namespace gw::slotmath
