/*
 * Judges a parsed StartData as a whole: each reel's strips first, then the pay table, then the
 * paylines, love boxes, volcano prizes and denominations. One failed check refuses the data.
 * Strips are tested by the columns they can show, so a rule about the window is tried at every
 * stop.
 */
#include "slotmath/StartDataRules.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace gw::slotmath {
namespace {

constexpr int kFewestFreeSpins = 3;
constexpr int kMostFreeSpins = 12;

template <class Range, class Test>
bool all(const Range& range, Test test) {
    return std::all_of(range.begin(), range.end(), test);
}

bool holds(const Strip& strip, int symbol) {
    // Each place on the ring is the top visible cell at one stop, so looking at column[1] alone
    // finds the symbol.
    return !all(strip.columns(), [&](const Column& column) { return column[1] != symbol; });
}

bool wildsFit(const Strip& strip, int reel) {
    if ((reel != kManReel && holds(strip, kManTop)) || (reel != kGirlReel && holds(strip, kGirlTop)))
        return false;
    // A window with cells of two wilds could not be nudged, and a wild cannot expand over a volcano.
    return all(strip.columns(), [](const Column& column) {
        // A whole wild such as 13, 14, 15 starts with cell 0 and passes. In 15, 2, 13 the top cell
        // is the end of one wild and the bottom the start of another.
        const bool twoWilds = isWild(column[1]) && isWild(column[kRows]) && wildCell(column[1]) != 0;
        return !twoWilds && !(showsWild(column) && rowsShowing(column, kVolcano) != 0);
    });
}

bool reelFits(const StartData& data, int reel) {
    const Strip& base = data.baseStrips[reel];
    const Strip& bonus = data.bonusStrips[reel];
    // One volcano to a reel keeps a trigger at three to five. A long spin promises that its reel has one.
    const bool volcanoesFit = holds(base, kVolcano) && all(base.columns(), [](const Column& column) {
                                  return std::popcount(rowsShowing(column, kVolcano)) <= 1;
                              });
    return volcanoesFit && wildsFit(base, reel) && wildsFit(data.bonusWildStrips[reel], reel) &&
           !holds(bonus, kManTop) && !holds(bonus, kGirlTop) && data.startStops[reel] < base.size();
}

bool loveBoxesFit(const StartData& data) {
    const auto& [first, second] = data.loveBoxes;
    // The counts must match exactly, as LoveBonus::deal() reads this many boxes on each level. No
    // level follows the second, so its boxes must hold prizes.
    return std::ssize(first) == kBoxesOnLevel[0] && std::ssize(second) == kBoxesOnLevel[1] &&
           all(second, [](const BoxRule& box) { return box.kind != BoxKind::NextLevel; });
}

bool volcanoPrizesFit(const StartData& data) {
    const auto filled = [](const WeightedTable& table) { return table.totalWeight > 0; };
    return filled(data.freeSpins) && filled(data.mysteryPrizes) && all(data.cellPrizes, filled) &&
           data.fullWindowPrize > 0 && all(data.freeSpins.entries, [](const WeightedTable::Entry& entry) {
               return entry.value >= kFewestFreeSpins && entry.value <= kMostFreeSpins;
           });
}

bool denominationsFit(const StartData& data) {
    const std::vector<int>& values = data.denominations;
    // Looks for a value not above the one before it: 1, 5, 5 is refused, and so is 5, 1. An empty
    // list fails the count.
    return std::adjacent_find(values.begin(), values.end(), std::greater_equal<>()) == values.end() &&
           std::count(values.begin(), values.end(), data.startDenomination) == 1;
}

} // namespace

bool keepsTheRules(const StartData& data) {
    for (int reel = 0; reel < kReels; ++reel)
        if (!reelFits(data, reel))
            return false;
    // The evaluator takes the longest run of a line for its highest win.
    for (int symbol = kJack; symbol <= kDino; ++symbol)
        if (data.pays[symbol][kShortestRun] == 0 ||
            !std::is_sorted(data.pays[symbol].begin(), data.pays[symbol].end()))
            return false;
    // Without both wilds on their base reels, no unforced spin could win the love bonus.
    return data.paylines.size() == kLines && holds(data.baseStrips[kManReel], kManTop) &&
           holds(data.baseStrips[kGirlReel], kGirlTop) && loveBoxesFit(data) && volcanoPrizesFit(data) &&
           denominationsFit(data);
}

} // namespace gw::slotmath
