// One spin: where the reels stopped and what that window wins on the lines.
#pragma once

#include "slotmath/Strip.h"

#include <span>

namespace gw::slotmath {

struct Bet {
    int lines = kLines;
    int perLine = 1;

    Credits total() const { return Credits{lines} * perLine; }
};

struct WinLine {
    int line; ///< Counted from 0.
    int symbol;
    int length;
    ReelSet substitutes; ///< Reels of the run on which a wild or a volcano stands in.
    Credits pay;
};

struct Spin {
    PerReel<const Strip*> strips{};
    PerReel<int> stops{};
    /// Where the reels stop, held volcanoes included.
    Matrix landed{};
    /// Cells that each reel then moves; positive is the way it spins.
    PerReel<int> nudges{};

    std::array<WinLine, kLines> lineStore{};
    int lineCount = 0;
    Credits linePay = 0;

    void stopAt(int reel, const Strip& strip, int stop);
    /// Orders a nudge for each partly visible wild that wins, or for both when they start the love bonus.
    void planNudges(bool love);

    std::span<const WinLine> lines() const { return {lineStore.begin(), lineStore.begin() + lineCount}; }
    bool hasNudge() const { return nudges[kManReel] != 0 || nudges[kGirlReel] != 0; }
    bool showsBothWilds() const { return showsWild(landed[kManReel]) && showsWild(landed[kGirlReel]); }
    /// The reels on which something stands in for a symbol of a winning line.
    ReelSet substitutes() const;
    int volcanoCount() const;
    /// The position after the nudges.
    Matrix nudged() const;
    /// The reels to spin longer, if this is a paid spin.
    ReelSet suspenseReels() const;
};

} // namespace gw::slotmath
