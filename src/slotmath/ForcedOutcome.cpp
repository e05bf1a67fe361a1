/*
 * Turns a debug prize id into a set of conditions, then searches at random for stops or a love
 * deal that meet them. fromPrizeId records the conditions. land picks a stop for each reel, has
 * the evaluator fill in the wins and tries again until linesMatch agrees; deal does likewise for
 * the bonus with loveMatches. Both searches are bounded, so the caller gets a result, though not
 * surely the one ordered.
 */
#include "slotmath/ForcedOutcome.h"

#include <algorithm>
#include <bit>

namespace gw::slotmath {
namespace {

/// Ends the search when the start data cannot give the outcome; the last try then stands.
constexpr int kMostTries = 20'000;

/// The ids of runs are symbol + 1 + kIdsPerLength * (length - 3).
constexpr int kIdsPerLength = 11;

// Runs take the ids 1 to 33, three lengths of eleven, so the other wins start at 34.
enum PrizeId {
    kNoPrize = 0,
    kSeveralLines = 34,
    kVolcanoGames = 35,
    kLove = 36,
    kFullWindow = 38,
    kThreeVolcanoes = 39,
    kFourVolcanoes = 40,
    kFiveVolcanoes = 41,
    kWinWithWild = 42,
    kLovePrize = 43,
    kLoveNextLevel = 44,
    kLoveMystery = 45,
    kLoveAndVolcanoGames = 46,
    kLineAndVolcanoGames = 47,
};

} // namespace

std::optional<ForcedOutcome> ForcedOutcome::fromPrizeId(int id) {
    ForcedOutcome outcome;
    const auto withLove = [&](LoveEnd end) {
        outcome.lines_ = Lines::Any;
        outcome.love_ = end;
        return outcome;
    };
    switch (id) {
    case kNoPrize:
        return outcome;
    case kSeveralLines:
        outcome.lines_ = Lines::Several;
        return outcome;
    case kWinWithWild:
        outcome.lines_ = Lines::WithWild;
        return outcome;
    case kVolcanoGames:
    case kFullWindow:
    case kLineAndVolcanoGames:
        outcome.volcanoes_ = kVolcanoesToStart;
        outcome.fillsWindow_ = id == kFullWindow;
        outcome.lines_ = id == kLineAndVolcanoGames ? Lines::Some : Lines::None;
        return outcome;
    case kThreeVolcanoes:
    case kFourVolcanoes:
    case kFiveVolcanoes:
        outcome.volcanoes_ = kVolcanoesToStart + id - kThreeVolcanoes;
        return outcome;
    case kLove:
        return withLove(LoveEnd::Any);
    case kLovePrize:
        return withLove(LoveEnd::FirstLevelPrize);
    case kLoveNextLevel:
        return withLove(LoveEnd::SecondLevelPrize);
    case kLoveMystery:
        return withLove(LoveEnd::Mystery);
    case kLoveAndVolcanoGames:
        outcome.volcanoes_ = kVolcanoesToStart;
        return withLove(LoveEnd::Any);
    default:
        break;
    }
    // A remainder below kJack is not a symbol whose run can be ordered. The upper bound also turns
    // away 37 and whatever lies above 47.
    if (id < 0 || id > kSeveralLines || (id - 1) % kIdsPerLength < kJack)
        return std::nullopt;
    // Id 33 gives symbol 32 % 11 = 10 and length 32 / 11 + 3 = 5.
    outcome.lines_ = Lines::OnlyRun;
    outcome.runSymbol_ = (id - 1) % kIdsPerLength;
    outcome.runLength_ = (id - 1) / kIdsPerLength + kShortestRun;
    return outcome;
}

void ForcedOutcome::land(Spin& spin, const StartData& data, const LineEvaluator& evaluator, Bet bet,
                         Random& random) const {
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        const ReelSet volcanoReels = drawVolcanoReels(random);
        const PerReel<int>& rows = data.paylines[random.below(bet.lines)];
        const int wildReel = random.below(2) == 0 ? kManReel : kGirlReel;
        for (int reel = 0; reel < kReels; ++reel) {
            // A love order wants wilds on both of these reels, a win with a wild on the one drawn;
            // on the rest, fits asks for a column without any.
            const bool wild =
                love_ ? reel == kManReel || reel == kGirlReel : lines_ == Lines::WithWild && reel == wildReel;
            const auto fits = [&](const Column& column) {
                // The + 1 steps over the hidden cell above the window. Reels past the run may show
                // any symbol here; a run that grows too long fails linesMatch.
                return showsWild(column) == wild &&
                       (rowsShowing(column, kVolcano) != 0) == contains(volcanoReels, reel) &&
                       (reel >= runLength_ || column[rows[reel] + 1] == runSymbol_);
            };
            spin.stopAt(reel, data.baseStrips[reel], drawStopWhere(data.baseStrips[reel], random, fits));
        }
        evaluator.evaluate(spin, bet);
        if (linesMatch(spin))
            return;
    }
}

// Meant for orders with a love end: with love_ empty no deal matches, and all the tries are spent.
void ForcedOutcome::deal(LoveBonus& love, const StartData& data, Credits totalBet, Random& random) const {
    int attempt = 0;
    do
        love.deal(data, totalBet, random);
    while (!loveMatches(love) && ++attempt < kMostTries);
}

ReelSet ForcedOutcome::drawVolcanoReels(Random& random) const {
    const ReelSet taken = love_ ? 1U << kManReel | 1U << kGirlReel : 0;
    ReelSet reels = 0;
    // A reel drawn twice or already taken adds no bit and the draw is repeated, so volcanoes_ must
    // not exceed the reels left free.
    while (std::popcount(reels) < volcanoes_)
        reels |= 1U << random.below(kReels) & ~taken;
    return reels;
}

bool ForcedOutcome::linesMatch(const Spin& spin) const {
    const auto lines = spin.lines();
    switch (lines_) {
    case Lines::None:
        return lines.empty();
    case Lines::Some:
        return !lines.empty();
    case Lines::Several:
        return lines.size() > 1;
    case Lines::WithWild:
        return spin.substitutes() != 0;
    // all_of is true for an empty list, so a window without wins has to be turned away separately.
    case Lines::OnlyRun:
        // Stacked symbols may repeat the run on other lines, but nothing else wins.
        return !lines.empty() && std::all_of(lines.begin(), lines.end(), [this](const WinLine& line) {
            return line.symbol == runSymbol_ && line.length == runLength_;
        });
    case Lines::Any:
        break;
    }
    return true;
}

bool ForcedOutcome::loveMatches(const LoveBonus& love) const {
    // A mystery counts as one on whichever level it came, so it is tested before the level.
    const LoveEnd end = love.result().kind == BoxKind::Mystery ? LoveEnd::Mystery
                        : love.lastLevel() == 0                ? LoveEnd::FirstLevelPrize
                                                               : LoveEnd::SecondLevelPrize;
    return love_ == LoveEnd::Any || love_ == end;
}

} // namespace gw::slotmath
