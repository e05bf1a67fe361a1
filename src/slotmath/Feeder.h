// Hands the reels their symbols: the stretch of strip that leads up to the stop, then those of a nudge.
// It reads each symbol where it lies when asked, and so never allocates.
#pragma once

#include "slotmath/Spin.h"

namespace gw::slotmath {

class Feeder {
public:
    /// Added to every count. A reel pulls five symbols before it reaches the speed at which it can stop.
    static constexpr int kExtraSymbols = 8;
    /// The hidden rows of a reel's column, above and below the window, through which its symbols pass.
    static constexpr int kHeadRows = 1;
    static constexpr int kBottomRows = 1;

    /// Follows `spin`, which its owner replaces in place.
    explicit Feeder(const Spin& spin) : spin_(spin) {}

    /// To be called before the spin is replaced: the reels set off from its last position.
    void leaveSpin();
    void setSymbolCount(const PerReel<int>& counts);
    /// Loads the nudge's symbols, once; from now on the position is the nudged one.
    void armNudge();

    /// Brings the reels to rest as soon as they can: none is left more than the fewest symbols that a
    /// spin ever feeds. They come to the same position.
    void stop();
    /// The reels spin on, each symbol handed out leaving the count as it is, until `stopLoop`. A reel
    /// that has fewer than the fewest symbols of a spin left is already on its way to rest and goes on.
    void setLoop();
    /// From here the counts fall again, and the reels come to the position of the spin.
    void stopLoop();

    int remaining(int reel) const { return isReel(reel) ? lanes_[reel].remaining : 0; }

    /// -1 when the reel has no symbol left.
    // Every reel asks for a score of symbols a spin, one call each. Mostly they lie one after another
    // in memory, and each is found from the remaining count alone; the rest go the long way.
    int next(int reel) {
        if (!isReel(reel))
            return -1;
        Lane& lane = lanes_[reel];
        if (lane.remaining <= lane.plainTo)
            return nextTheLongWay(reel);
        --lane.remaining;
        return lane.symbols[lane.offset + lane.remaining];
    }

    Matrix position() const { return nudging_ ? nudged_ : spin_.landed; }

private:
    static constexpr int kColumnCells = kRows + 2;
    /// What every count comes to at the least. Enough for the reel to pass from wherever it stands onto
    /// the strip that leads up to the stop: two cells to complete a wild, two to leave out a cut one.
    static constexpr int kFewestSymbols = 1 + kExtraSymbols;

    static constexpr bool isReel(int reel) { return reel >= 0 && reel < kReels; }

    struct Lane {
        /// Where the symbols are read: the one handed out at each remaining count is at that count
        /// plus `offset`.
        const int* symbols = nullptr;
        int offset = 0;
        int remaining = 0;
        /// While the remaining count is above this, the next symbol is read straight from `symbols`.
        int plainTo = 0;
        /// The reel's strip, from its first place, and the strip's length.
        const int* ring = nullptr;
        int size = 1;
        /// Whether the reel comes to rest on the strip's own column at the stop, with nothing held, so
        /// that the symbols read on up the strip to the last.
        bool landsOnStrip = false;
        /// The symbol that flew by last. While `plain`, the strip is read as it stands from the remaining
        /// count `plainFrom` down, and the last that flew by is in `symbols`.
        int top = 0;
        bool plain = false;
        int plainFrom = 0;
        /// Spinning without end: the count stands, and the strip is read on from `offset` down.
        bool looping = false;
    };

    int nextTheLongWay(int reel);
    int nextFlyingBy(Lane& lane);
    int nextLooping(Lane& lane);
    /// Has the next pull go the long way, which joins the strip onto what the reel shows.
    static void rejoin(Lane& lane) { lane.plainTo = lane.remaining; }
    /// Reads on from the symbol just handed out for as far as the strip goes as it stands.
    static void readOn(Lane& lane);
    /// Brings `top` up to date and ends any stretch read as it stands.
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
