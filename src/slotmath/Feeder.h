// Hands the reels their symbols: the stretch of strip that leads up to the stop, then those of a nudge.
// It computes each symbol when asked, and so never allocates.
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

    int remaining(int reel) const { return reel >= 0 && reel < kReels ? remaining_[reel] : 0; }

    /// -1 when the reel has no symbol left.
    // Defined here, as every reel asks for a score of symbols a spin, one call each.
    int next(int reel) {
        if (remaining(reel) == 0)
            return -1;
        const int left = --remaining_[reel];
        if (nudging_)
            return nudged_[reel][spin_.nudges[reel] > 0 ? left : kColumnCells - 1 - left];
        return left < kColumnCells ? spin_.landed[reel][left] : nextFlyingBy(reel);
    }

    Matrix position() const { return nudging_ ? nudged_ : spin_.landed; }

private:
    static constexpr int kColumnCells = kRows + 2;

    /// Where a reel has got to on its strip, stepped one place a symbol rather than wrapped each time.
    struct Cursor {
        const Column* columns = nullptr;
        int size = 1;
        int place = 0;
    };

    int nextFlyingBy(int reel) {
        Cursor& cursor = cursors_[reel];
        if (--cursor.place < 0)
            cursor.place = cursor.size - 1;
        int& top = top_[reel];
        // The strip is joined onto whatever the reel showed before. No wild is cut in two at the seam:
        // one that has begun to enter is completed, and one that would enter without its feet is left out.
        if (isWild(top) && wildCell(top) != 0)
            return --top;
        const int symbol = cursor.columns[cursor.place][1];
        top = isWild(symbol) && wildCell(symbol) != kRows - 1 ? kJack + wildCell(symbol) : symbol;
        return top;
    }

    const Spin& spin_;
    PerReel<int> remaining_{};
    /// The symbol that entered each reel last.
    PerReel<int> top_{};
    PerReel<Cursor> cursors_{};
    bool nudging_ = false;
    /// The spin's nudged position, worked out once when the nudge is armed.
    Matrix nudged_{};
};

} // namespace gw::slotmath
