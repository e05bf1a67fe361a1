#include "slotmath/Spin.h"

namespace gw::slotmath {

void Spin::stopAt(int reel, const Strip& strip, int stop) {
    strips[reel] = &strip;
    stops[reel] = stop;
    landed[reel] = strip.columns()[stop];
    nudges[reel] = 0;
}

void Spin::planNudges(bool love) {
    for (const int reel : {kManReel, kGirlReel}) {
        const Column& column = landed[reel];
        if (!showsWild(column) || !(love || contains(substitutes(), reel)))
            continue;
        // Forward by the cells hidden above the window, or backward by those hidden below it.
        nudges[reel] = isWild(column[1]) ? wildCell(column[1]) : wildCell(column[kRows]) - (kRows - 1);
    }
}

ReelSet Spin::substitutes() const {
    ReelSet reels = 0;
    for (const WinLine& line : lines())
        reels |= line.substitutes;
    return reels;
}

int Spin::volcanoCount() const {
    int count = 0;
    for (const Column& column : landed)
        for (int row = 1; row <= kRows; ++row)
            count += column[row] == kVolcano;
    return count;
}

Matrix Spin::nudged() const {
    Matrix matrix = landed;
    for (int reel = 0; reel < kReels; ++reel)
        if (nudges[reel] != 0)
            matrix[reel] = strips[reel]->columns()[strips[reel]->wrap(stops[reel] - nudges[reel])];
    return matrix;
}

ReelSet Spin::suspenseReels() const {
    // Only what has already stopped is looked at, so a long spin says nothing about its own result.
    int volcanoes = 0;
    for (int reel = 0; reel < kReels; ++reel) {
        if (volcanoes == kVolcanoesToStart - 1 || (reel == kGirlReel && showsWild(landed[kManReel])))
            return (1U << kReels) - (1U << reel);
        volcanoes += rowsShowing(landed[reel], kVolcano) != 0;
    }
    return 0;
}

} // namespace gw::slotmath
