/*
 * Runs a series of free spins from the triggering spin to the closing one. begin() takes over the
 * bet and the held cells and draws the spin counts; each playSpin() then spins the reels, adds new
 * volcanoes to held_ and evaluates the result. The last counted spin, or a window full of
 * volcanoes, goes through close(), which sets the extra prizes, and finish() returns to Idle.
 */
#include "slotmath/VolcanoGames.h"

#include "slotmath/ForcedOutcome.h"

#include <algorithm>

namespace gw::slotmath {

void VolcanoGames::begin(const Spin& trigger, Bet bet) {
    phase_ = Phase::Won;
    bet_ = bet;
    spinsPlayed_ = 0;
    forced_ = false;
    heldBefore_ = {};
    for (int reel = 0; reel < kReels; ++reel)
        held_[reel] = rowsShowing(trigger.landed[reel], kVolcano);
    offerCount_ = trigger.volcanoCount();
    for (int offer = 0; offer < offerCount_; ++offer)
        offers_[offer] = data_.freeSpins.draw(random_);
}

// Call it after begin(), which clears forced_ and draws offers_ anew. Raising the first offer is
// enough, as totalSpins() reads that one.
void VolcanoGames::forceFullWindow() {
    forced_ = true;
    for (const WeightedTable::Entry& entry : data_.freeSpins.entries)
        offers_[0] = std::max(offers_[0], entry.value);
}

std::span<const int> VolcanoGames::offeredSpins() const {
    return std::span(offers_).first(phase_ == Phase::Idle ? 0 : offerCount_);
}

void VolcanoGames::playSpin(Spin& spin) {
    phase_ = Phase::Playing;
    heldBefore_ = held_;
    // The phase is set first because totalSpins() gives 0 while Idle. With a first offer of 8, the
    // eighth call is the last spin.
    const bool lastSpin = ++spinsPlayed_ == totalSpins();
    for (int reel = 0; reel < kReels; ++reel)
        spinReel(spin, reel, lastSpin);

    const bool fullWindow = std::count(held_.begin(), held_.end(), kAllRows) == kReels;
    if (lastSpin || fullWindow) {
        close(spin, fullWindow);
        return;
    }
    evaluator_.evaluate(spin, bet_);
    spin.planNudges(false);
}

bool VolcanoGames::finish() {
    if (!isClosing())
        return false;
    phase_ = Phase::Idle;
    return true;
}

void VolcanoGames::spinReel(Spin& spin, int reel, bool lastSpin) {
    RowSet& held = held_[reel];
    // A wild needs its whole reel, and on the closing spin the volcanoes take its part.
    const Strip& strip = (held == 0 && !lastSpin ? data_.bonusWildStrips : data_.bonusStrips)[reel];
    // With held rows 0b001, a column showing 0b101 leaves 0b100 and qualifies; one showing 0b001
    // does not.
    const auto addsVolcano = [&](const Column& column) {
        return (rowsShowing(column, kVolcano) & ~held) != 0;
    };
    spin.stopAt(reel, strip,
                forced_ ? drawStopWhere(strip, random_, addsVolcano) : random_.below(strip.size()));

    Column& column = spin.landed[reel];
    // Merged before the loop, so volcanoes from earlier spins overwrite what landed there. Window
    // row 0 is column[1].
    held |= rowsShowing(column, kVolcano);
    for (int row = 0; row < kRows; ++row)
        if (contains(held, row))
            column[row + 1] = kVolcano;
}

void VolcanoGames::close(Spin& spin, bool fullWindow) {
    phase_ = Phase::Closing;
    cellPrizes_ = {};
    cellPay_ = 0;
    // A full window has no symbol to substitute for, so it wins no line: its one prize is all it pays.
    evaluator_.evaluate(spin, bet_, Volcanoes::Substitute);
    if (!fullWindow)
        payCells(spin);
    mysteryPrize_ = (fullWindow ? data_.fullWindowPrize : data_.mysteryPrizes.draw(random_)) * bet_.total();
}

void VolcanoGames::payCells(const Spin& spin) {
    // Cells in a winning line drop out, so no volcano both substitutes and pays. With held rows
    // 0b011, a line through row 1 leaves 0b001.
    PerReel<RowSet> unused = held_;
    for (const WinLine& win : spin.lines())
        for (int reel = 0; reel < win.length; ++reel)
            unused[reel] &= ~(1U << data_.paylines[win.line][reel]);

    // The table is found by position, so bet_.lines must be one of kLineCounts.
    const auto lineCount = std::find(kLineCounts.begin(), kLineCounts.end(), bet_.lines);
    const WeightedTable& multiples = data_.cellPrizes[lineCount - kLineCounts.begin()];
    for (int reel = 0; reel < kReels; ++reel)
        for (int row = 0; row < kRows; ++row)
            if (contains(unused[reel], row)) {
                cellPrizes_[row][reel] = multiples.draw(random_) * bet_.total();
                cellPay_ += cellPrizes_[row][reel];
            }
}

} // namespace gw::slotmath
