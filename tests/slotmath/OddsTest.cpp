// Holds the start data to its targets. The total return takes hundreds of millions of spins to pin down,
// which is parsheet's job; here it is only kept from straying far.
#include "parsheet/ExactOdds.h"
#include "parsheet/Simulation.h"

#include <gmock/gmock.h>

namespace gw::parsheet {
namespace {

// Both bounds are included.
auto between(double least, double most) {
    return testing::AllOf(testing::Ge(least), testing::Le(most));
}

ExactOdds exactOdds(int lines) {
    return {slotmath::parseStartData(slotmath::builtInStartData()).value(), lines};
}

TEST(Odds, BonusesAndAwardsComeAsOftenAsIntended) {
    for (const int lines : slotmath::kLineCounts) {
        const ExactOdds odds = exactOdds(lines);
        // The odds are chances per game, so the inverse is the average number of games between two
        // occurrences. The limits must hold for every line count on offer.
        EXPECT_THAT(1 / odds.volcanoGames, between(90, 200));
        EXPECT_THAT(1 / odds.love, between(150, 320));
        EXPECT_GE(odds.rarestAward(), 1e-7);
    }
}

TEST(Odds, PlayAgreesWithTheExactCountAndMeetsItsTargets) {
    const Tally tally = Simulation{slotmath::builtInStartData(), 2'000'000}.run(2);
    const ExactOdds odds = exactOdds(20);
    // The tolerance follows the spread of the simulated result itself, and the factor of 1.5 makes
    // a failure by mere chance rarer still. The less frequent events below use fixed relative
    // margins of 6 and 4 percent instead.
    EXPECT_NEAR(tally.baseLineReturn().mean, odds.lineReturn, 1.5 * tally.baseLineReturn().ci99);
    EXPECT_NEAR(tally.returnOf(kLovePrizes), odds.loveReturn, 0.06 * odds.loveReturn);
    EXPECT_NEAR(tally.share(tally.volcanoGames), odds.volcanoGames, 0.04 * odds.volcanoGames);
    EXPECT_NEAR(tally.totalReturn().mean, 0.96, 1.5 * tally.totalReturn().ci99);

    EXPECT_THAT(tally.share(tally.hits), between(0.25, 0.40));
    EXPECT_THAT(1 / tally.share(tally.wildWins), between(12, 30));
    EXPECT_THAT(1 / tally.share(tally.fives), between(35, 90));
    EXPECT_THAT(1 / tally.share(tally.bigWins), between(500, 4000));
}

// Splitting the games over threads must neither lose nor repeat any, nor change their outcomes.
// The wins summed in replay, divided by 300,000 games at 10 each, must therefore match the
// threaded return to within rounding.
TEST(Odds, ThreadsAndReplayPlayTheSameGames) {
    const Simulation simulation{slotmath::builtInStartData(), 300'000, 10, 5};
    Credits won = 0;
    simulation.replay([&](const Game& game) { won += game.win; });
    const Tally tally = simulation.run(3);
    EXPECT_EQ(tally.games, 300'000);
    EXPECT_DOUBLE_EQ(tally.totalReturn().mean, static_cast<double>(won) / 3'000'000);
}

} // namespace
} // namespace gw::parsheet
