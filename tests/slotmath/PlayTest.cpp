// Whole games, drawn and ordered, at every number of lines. Table checks each step of each.
#include "Table.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gw {
namespace {

using referee::visibleVolcanoes;
using Id = CExtended;

// The one parameter serves twice, as the number of lines and as the seed, so the four instances
// differ in both stake and draws. At 3 credits a line the total bet is 3 * GetParam(): 15 credits
// at 5 lines, 60 at 20.
class Play : public testing::TestWithParam<int> {
protected:
    Play() {
        table.bets.setLines(GetParam());
        table.bets.setBets(3);
    }

    SeenGame order(int prizeId) {
        table.extended.requestDemoDirect(prizeId);
        return table.playGame();
    }

    Table table{static_cast<std::uint64_t>(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(Lines, Play, testing::Values(5, 10, 15, 20), testing::PrintToStringParamName());

TEST_P(Play, DrawnGamesKeepEveryRule) {
    table.credit.setDenomination(25);
    Credits balance = 0;
    int loveBonuses = 0;
    int volcanoGames = 0;
    for (int spin = 0; spin < 8000 && !HasFailure(); ++spin) {
        const SeenGame game = table.playGame();
        // Counted in credits, while getMoney is in hundredths: at 5 lines a lost game takes 15
        // credits off the balance and 15 * 25 = 375 off the money.
        balance += game.meter - 3 * GetParam();
        loveBonuses += game.lovePrize.has_value();
        volcanoGames += game.freeSpins > 0;
    }
    // playGame takes the win of the game before it, so the last game's win is still apart from the
    // money and has to be taken before the two sums can agree.
    table.credit.takeWin();
    EXPECT_EQ(table.credit.getMoney(), Table::kBankroll + 25 * balance);
    // Without these floors the checks inside the bonuses could pass just because no such game was
    // drawn.
    EXPECT_GT(loveBonuses, 10);
    EXPECT_GT(volcanoGames, 10);
}

TEST_P(Play, VolcanoGamesKeepEveryRule) {
    int nudges = 0;
    int mysteries = 0;
    for (int round = 0; round < 400 && !HasFailure(); ++round) {
        const SeenGame game = order(Id::PRIZE_ID__VOLCANO_BONUS);
        nudges += game.freeSpinNudges;
        mysteries += game.mystery > 0;
    }
    EXPECT_GT(nudges, 0);
    EXPECT_GT(mysteries, 0);
}

TEST_P(Play, EveryRunCanBeOrdered) {
    for (int count = 3; count <= 5; ++count)
        for (int symbol = 2; symbol <= 10; ++symbol) {
            // Run ids go by symbol in blocks of 11, one block for each run length: symbol 2 three
            // times is 3, symbol 10 three times is 11, symbol 2 four times is 14 and symbol 10
            // five times is 33.
            const SeenGame game = order(symbol + 1 + 11 * (count - 3));
            EXPECT_FALSE(game.lines.empty() || game.lovePrize || game.freeSpins > 0);
            for (const SWinLine& line : game.lines)
                EXPECT_EQ(std::pair(line.symbol, line.amount), std::pair(symbol, count));
        }
}

TEST_P(Play, EveryOtherOutcomeCanBeOrdered) {
    using G = const SeenGame&;
    const struct {
        int id;
        bool love;
        int volcanoes;
        // Null where the two columns before it say enough; the loop below tests for that before
        // calling.
        bool (*holds)(G);
    } cases[]{
        {Id::PRIZE_ID__NONE, false, 0, [](G g) { return g.meter == 0; }},
        {Id::PRIZE_ID__MULTI_LINE_PRIZE, false, 0, [](G g) { return g.lines.size() > 1; }},
        {Id::PRIZE_ID__BONUS_VERTICAL_WILD, false, 0,
         [](G g) {
             return std::any_of(g.lines.begin(), g.lines.end(), [](auto& l) { return !l.with_wild.empty(); });
         }},
        {Id::PRIZE_ID__VOLCANO_BONUS, false, 3, [](G g) { return g.lines.empty(); }},
        {Id::PRIZE_ID__VOLCANO_BONUS_X3, false, 3},
        {Id::PRIZE_ID__VOLCANO_BONUS_X4, false, 4},
        {Id::PRIZE_ID__VOLCANO_BONUS_X5, false, 5},
        {Id::PRIZE_ID__VOLCANO_BONUS_MAX_PRIZE, false, 3, [](G g) { return g.heldAtClose == 15; }},
        {Id::PRIZE_ID__LINE_WIN_PLUS_VOLCANO_BONUS, false, 3, [](G g) { return !g.lines.empty(); }},
        {Id::PRIZE_ID__EXTERNAL_BONUS, true, 0},
        {Id::PRIZE_ID__EXTERNAL_BONUS_PRIZE, true, 0, [](G g) { return g.loveLevels == 1; }},
        {Id::PRIZE_ID__EXTERNAL_BONUS_NEXT_LEVEL, true, 0, [](G g) { return g.loveLevels == 2; }},
        {Id::PRIZE_ID__EXTERNAL_BONUS_MISTERY_PRIZE, true, 0,
         [](G g) { return g.lovePrize->WLB_type == SBonusPrize::WLB_MISTERY_PRIZE; }},
        {Id::PRIZE_ID__EXTERNAL_BONUS_PLUS_VOLCANO_BONUS, true, 3},
    };
    for (const auto& wanted : cases)
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(wanted.id);
            const SeenGame game = order(wanted.id);
            ASSERT_EQ(game.lovePrize.has_value(), wanted.love);
            // game.matrix is the window of the paid spin, so volcanoes held later do not count:
            // the max-prize order shows 3 here and 15 at the close.
            ASSERT_EQ(visibleVolcanoes(game.matrix), wanted.volcanoes);
            ASSERT_TRUE(!wanted.holds || wanted.holds(game));
        }
}

TEST_P(Play, FifteenVolcanoesCloseEarlyAndPayTwoThousandBets) {
    const SeenGame game = order(Id::PRIZE_ID__VOLCANO_BONUS_MAX_PRIZE);
    EXPECT_LT(game.freeSpins, game.offeredSpins);
    // A window of volcanoes has no natural symbol for a line and gets no cell prizes, so the last
    // spin itself pays 0 and the prize arrives as the mystery difference: 2000 * 15 = 30000
    // credits at 5 lines.
    EXPECT_EQ(table.extended.getLastPrize(), 0);
    EXPECT_EQ(game.mystery, 2000 * 3 * GetParam());
}

TEST(Draws, DependOnTheSeedAloneAndNotOnMoneyOrUnusedOrders) {
    Table rich(7);
    Table poor(7);
    Table other(8);
    // The ids 12, 13, 23 and 24 fall in the gaps between the blocks of run ids. The requests go to
    // one table alone, so if one of them used up a draw the two would part.
    for (const int unused : {-1, 1, 2, 12, 13, 23, 24, 37, 48})
        poor.extended.requestDemoDirect(unused);
    for (int spin = 0; spin < 200; ++spin) {
        poor.credit.setMoney(2000);
        const ExtendedMatrix matrix = rich.playGame().matrix;
        ASSERT_EQ(poor.playGame().matrix, matrix);
        ASSERT_NE(other.playGame().matrix, matrix);
    }
}

} // namespace
} // namespace gw
