/*
 * Works out odds and returns by going through all stops of each reel strip and multiplying the
 * shares, since the reels stop independently. The constructor makes three passes, over the lines,
 * the love bonus and the volcano games, and each adds to its own fields. The volcano pass also
 * follows the rows held on each reel through the free spins, up to a full window. rarestAward()
 * only compares the results, so it relies on all three passes.
 */
#include "parsheet/ExactOdds.h"

#include <algorithm>

namespace gw::parsheet {
namespace {

using namespace slotmath;

/// The chance of each set of rows that a reel holds volcanoes on.
using HeldOdds = std::array<double, kAllRows + 1>;

// Each stop counts as equally likely: 3 matching columns on a strip of 60 give 0.05.
template <class Test>
double chance(const Strip& strip, Test test) {
    return static_cast<double>(std::count_if(strip.columns().begin(), strip.columns().end(), test)) /
           strip.size();
}

// Values 2 with weight 3 and 10 with weight 1 give 1.5 + 2.5 = 4, provided that totalWeight is the
// sum of the weights.
double mean(const WeightedTable& table) {
    double sum = 0;
    for (const auto& [value, weight] : table.entries)
        sum += static_cast<double>(value) * weight / table.totalWeight;
    return sum;
}

// The reels stop independently, so the share of all stops with a run is the product of each reel's share.
// The first reel has no wild, which makes its symbol the symbol of the line.
void countLines(const StartData& data, int lines, ExactOdds& odds) {
    for (int line = 0; line < lines; ++line)
        for (int symbol = kJack; symbol <= kDino; ++symbol) {
            // A wild anywhere in the column carries the run on, whatever row the line crosses.
            // Payline rows count from 0 and visible cells from 1, hence the + 1.
            const auto goesOn = [&](int reel) {
                return chance(data.baseStrips[reel], [&](const Column& column) {
                    return showsWild(column) || column[data.paylines[line][reel] + 1] == symbol;
                });
            };
            // Holds the first two reels only; the loop brings in the third on its first pass, so
            // it relies on the shortest run being three.
            double reaches = goesOn(0) * goesOn(1);
            for (int length = kShortestRun; length <= kReels; ++length) {
                reaches *= goesOn(length - 1);
                // A run of exactly this length must break on the next reel, except at full length,
                // where there is none. If three reels are reached with 0.004 and the fourth goes
                // on with 0.25, the run has 0.003, here averaged over the lines.
                const double wins = reaches * (length == kReels ? 1 : 1 - goesOn(length)) / lines;
                odds.lineWins[symbol][length] += wins;
                odds.lineReturn += wins * data.pays[symbol][length];
            }
        }
}

void countLove(const StartData& data, ExactOdds& odds) {
    odds.love = chance(data.baseStrips[kManReel], showsWild) * chance(data.baseStrips[kGirlReel], showsWild);
    double reachesLevel = odds.love;
    for (const std::vector<BoxRule>& boxes : data.loveBoxes) {
        // Each box of a level is equally likely. If one box in four leads on, a quarter of this
        // level's chance reaches the next.
        const double winsBox = reachesLevel / static_cast<double>(boxes.size());
        reachesLevel = 0;
        for (const BoxRule& box : boxes) {
            odds.loveReturn += winsBox * mean(box.multiples);
            reachesLevel += box.kind == BoxKind::NextLevel ? winsBox : 0;
            odds.loveMystery += box.kind == BoxKind::Mystery ? winsBox : 0;
        }
    }
}

HeldOdds afterSpin(const HeldOdds& before, const Strip& whileEmpty, const Strip& whileHolding) {
    HeldOdds after{};
    for (RowSet held = 0; held <= kAllRows; ++held) {
        const Strip& strip = held == 0 ? whileEmpty : whileHolding;
        for (const Column& column : strip.columns())
            after[held | rowsShowing(column, kVolcano)] += before[held] / strip.size();
    }
    return after;
}

/// The chance that a reel's paid spin shows a volcano, or none, and that `spins` free spins then fill it.
double fillsReel(const StartData& data, int reel, bool triggers, int spins) {
    // Starts from the paid spin's own chances and is not scaled up to a sum of one, so the result
    // already includes the chance of showing a volcano, or none.
    HeldOdds held{};
    for (RowSet rows = 0; rows <= kAllRows; ++rows)
        if ((rows != 0) == triggers)
            held[rows] = chance(data.baseStrips[reel],
                                [&](const Column& column) { return rowsShowing(column, kVolcano) == rows; });
    // A reel that is still empty uses the wild strips on every spin but the last: with 8 spins, on
    // the first 7. A reel that holds a volcano uses the bonus strips throughout.
    for (int spin = 1; spin <= spins; ++spin)
        held = afterSpin(held, (spin < spins ? data.bonusWildStrips : data.bonusStrips)[reel],
                         data.bonusStrips[reel]);
    return held[kAllRows];
}

/// Sums, by their number, over the sets of reels that can show a volcano: `factor(reel, shows)` is each
/// reel's part of the product.
template <class Factor>
std::array<double, kReels + 1> byVolcanoCount(Factor factor) {
    // Before any reel is counted, zero volcanoes is certain.
    std::array<double, kReels + 1> sums{1};
    for (int reel = 0; reel < kReels; ++reel) {
        const double with = factor(reel, true);
        const double without = factor(reel, false);
        // Runs downwards so that sums[count - 1] is still the value from before this reel. Two
        // reels at 0.5 each go from {1} to {0.5, 0.5} to {0.25, 0.5, 0.25}.
        for (int count = kReels; count >= 0; --count)
            sums[count] = sums[count] * without + (count > 0 ? sums[count - 1] * with : 0);
    }
    return sums;
}

double triggering(const std::array<double, kReels + 1>& byCount) {
    return byCount[3] + byCount[4] + byCount[5];
}

void countVolcanoes(const StartData& data, ExactOdds& odds) {
    odds.volcanoes = byVolcanoCount([&](int reel, bool shows) {
        return chance(data.baseStrips[reel],
                      [&](const Column& column) { return (rowsShowing(column, kVolcano) != 0) == shows; });
    });
    odds.volcanoGames = triggering(odds.volcanoes);
    odds.rarestFreeSpins = odds.volcanoGames;
    for (const WeightedTable::Entry& spins : data.freeSpins.entries) {
        const double drawn = static_cast<double>(spins.weight) / data.freeSpins.totalWeight;
        odds.rarestFreeSpins = std::min(odds.rarestFreeSpins, odds.volcanoGames * drawn);
        // All five reels must fill, but they are counted by what the paid spin showed, so only
        // games that were really triggered enter the sum.
        odds.fullWindow += drawn * triggering(byVolcanoCount([&](int reel, bool shows) {
                               return fillsReel(data, reel, shows, spins.value);
                           }));
    }
}

} // namespace

ExactOdds::ExactOdds(const StartData& data, int lines) {
    countLines(data, lines, *this);
    countLove(data, *this);
    countVolcanoes(data, *this);
}

double ExactOdds::rarestAward() const {
    double least = std::min({loveMystery, volcanoes[kReels], rarestFreeSpins, fullWindow});
    // Starts at the shortest run because the entries below it stay zero and would always be the
    // least.
    for (int symbol = kJack; symbol <= kDino; ++symbol)
        least = std::min(least,
                         *std::min_element(lineWins[symbol].begin() + kShortestRun, lineWins[symbol].end()));
    return least;
}

} // namespace gw::parsheet
