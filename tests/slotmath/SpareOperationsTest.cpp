// What the wrappers offer beyond what the game calls. Each does what its name promises, and none of them
// changes what a spin shows or pays: a twin table that never calls them stays level with the one that does.
#include "Table.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace gw {
namespace {

using namespace referee;
using Id = CExtended;
using testing::IsEmpty;

/// Feeds the spin just started as the bridge does, long spins included.
void feed(Table& table) {
    // The stagger of 5 brings the reels to rest from left to right. Long spins add up along the
    // list: for reels 3 and 4 the counts become 16 + 20 = 36 and 21 + 40 = 61.
    std::array counts{1, 6, 11, 16, 21};
    int extra = 0;
    for (const int reel : table.feeder.getLongSpin())
        counts[reel] += extra += 20;
    table.feeder.setSymbolCount(counts);
}

std::array<int, 5> remaining(const Table& table) {
    std::array<int, 5> counts{};
    for (int reel = 0; reel < 5; ++reel)
        counts[reel] = table.feeder.getSymbolRemain(reel);
    return counts;
}

/// The five reels turning together, a symbol each a frame, and what they show.
struct TurningReels {
    /// Before the spin starts, on the position that the last one left.
    explicit TurningReels(Table& t) : table(t), shown(t.feeder.getExtendedMatrix()) {}

    /// False once no reel has a symbol left.
    bool turn() {
        bool any = false;
        for (int reel = 0; reel < 5; ++reel) {
            // A reel at rest is left alone, so reels with different counts can share the same
            // loop.
            if (table.feeder.getSymbolRemain(reel) == 0)
                continue;
            const int symbol = table.feeder.getNextSymbol(reel);
            // Checked before the shift, while shown[reel][0] is still the cell that the new symbol
            // lands on.
            EXPECT_TRUE(belongsOn(symbol, reel) && mayStandAbove(symbol, shown[reel][0]))
                << symbol << " above " << shown[reel][0] << " on reel " << reel;
            std::shift_right(shown[reel].begin(), shown[reel].end(), 1);
            shown[reel][0] = symbol;
            any = true;
        }
        // The call that finds every reel at rest is counted too, so a run of 9 symbols takes 10
        // frames.
        ++frames;
        return any;
    }
    void toRest() {
        while (turn()) {
        }
    }
    /// Backward, the symbols enter at the bottom.
    void nudge(const std::array<int, 5>& cells) {
        // Negative counts are drawn here, and shift_left returns the freed bottom cell for the new
        // symbol. Positive counts pass this loop untouched and are still waiting in the feeder, so
        // toRest draws them from the top as in a normal turn.
        for (int reel = 0; reel < 5; ++reel)
            for (int step = 0; step > cells[reel]; --step)
                *std::shift_left(shown[reel].begin(), shown[reel].end(), 1) =
                    table.feeder.getNextSymbol(reel);
        toRest();
    }

    Table& table;
    ExtendedMatrix shown;
    int frames = 0;
};

WindowMatrix window(const ExtendedMatrix& matrix) {
    WindowMatrix rows{};
    for (int reel = 0; reel < 5; ++reel)
        std::copy_n(matrix[reel].begin() + 1, 3, rows[reel].begin());
    return rows;
}

// Puts 0 in the other cells, which is the form that getFreezeMatrix is compared in.
WindowMatrix volcanoesOf(const WindowMatrix& shown) {
    WindowMatrix held{};
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < 3; ++row)
            held[reel][row] = shown[reel][row] == kVolcano ? kVolcano : 0;
    return held;
}

// Stop cuts the run short, Loop ends the loop with stopLoop and lets the run finish, and
// LoopThenStop breaks out of the loop with stop.
enum class Way { Stop, Loop, LoopThenStop };

class SpareFeeder : public testing::TestWithParam<Way> {};

std::string wayName(const testing::TestParamInfo<Way>& info) {
    // Indexed by the value of the enum, so the names have to keep the order of Way.
    return std::array{"Stop", "Loop", "LoopThenStop"}[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, SpareFeeder, testing::Values(Way::Stop, Way::Loop, Way::LoopThenStop),
                         wayName);

// Two tables with one seed play the same spins. The twin turns straight to rest, while the other
// is stopped or looped on the way and must still reach the same window, lines, nudges and money.
TEST_P(SpareFeeder, StopAndLoopBringTheReelsToTheSameRestSooner) {
    const Way way = GetParam();
    {
        Table table(5);
        Table twin(5);
        int loopedReels = 0;
        for (int spin = 0; spin < 300 && !HasFailure(); ++spin) {
            TurningReels plain(twin);
            TurningReels reels(table);
            for (Table* t : {&table, &twin}) {
                t->credit.takeWin();
                ASSERT_TRUE(t->reels.start());
                feed(*t);
            }
            plain.toRest();

            // From the first frame to well into the run, where the first reels are already at rest.
            const int at = spin % 15;
            for (int frame = 0; frame < at; ++frame)
                reels.turn();
            const std::array<int, 5> before = remaining(table);
            if (way == Way::Stop) {
                table.feeder.stop();
                // stop leaves at most 9 symbols to come: a reel with 14 left drops to 9, and one
                // with 4 left keeps its 4.
                for (int reel = 0; reel < 5; ++reel)
                    EXPECT_EQ(table.feeder.getSymbolRemain(reel), std::min(before[reel], 9));
            } else {
                table.feeder.setLoop();
                std::array<std::set<int>, 5> seen;
                // Sixty frames are more than enough for a reel with fewer than 9 symbols left to
                // run out, while a looping reel keeps its count however long it turns.
                for (int frame = 0; frame < 60; ++frame) {
                    reels.turn();
                    for (int reel = 0; reel < 5; ++reel)
                        seen[reel].insert(reels.shown[reel][0]);
                }
                for (int reel = 0; reel < 5; ++reel)
                    if (before[reel] >= 9) {
                        ++loopedReels;
                        EXPECT_EQ(table.feeder.getSymbolRemain(reel), before[reel]);
                        // More than three different symbols show that the loop passes along a
                        // strip and does not repeat a cell or two.
                        EXPECT_GT(seen[reel].size(), 3U);
                    } else {
                        EXPECT_EQ(table.feeder.getSymbolRemain(reel), 0);
                    }
                if (way == Way::Loop)
                    table.feeder.stopLoop();
                else
                    table.feeder.stop();
            }
            const int frameAfter = reels.frames;
            reels.toRest();
            // After stop that is 9 symbols and the closing empty frame. After stopLoop the reels
            // still have the counts they had before the loop, so they need no more frames than the
            // plain run.
            EXPECT_LE(reels.frames - frameAfter, way == Way::Loop ? plain.frames : 10);

            ASSERT_EQ(reels.shown, table.feeder.getExtendedMatrix());
            ASSERT_EQ(reels.shown, plain.shown);
            ASSERT_EQ(table.reels.getLines(), twin.reels.getLines());
            ASSERT_EQ(table.revolver.isActive(), twin.revolver.isActive());
            if (table.revolver.isActive()) {
                // Has to come before the nudge symbols are drawn. The twin never makes this call
                // and leaves its nudge undone, yet its next spin and its pay must still agree.
                table.revolver.setReelsStop();
                reels.nudge(table.revolver.getSymbolsCount());
                EXPECT_EQ(reels.shown, table.feeder.getExtendedMatrix());
            }
            table.reels.registerWin();
            twin.reels.registerWin();
            ASSERT_EQ(table.credit.getWin(), twin.credit.getWin());
        }
        EXPECT_EQ(table.credit.getMoney(), twin.credit.getMoney());
        // Guards the loop branch: with at up to 14, some reels must still have 9 or more symbols
        // left when setLoop is called.
        EXPECT_EQ(loopedReels > 0, way != Way::Stop);
    }
}

TEST(SpareReels, TheWindowIsTheExtendedMatrixWithoutItsHiddenRowsBeforeAndAfterANudge) {
    Table table;
    EXPECT_EQ(table.reels.getGeometry(), std::vector<int>(5, 3));
    EXPECT_EQ(table.feeder.getHeadSize() + 3 + table.feeder.getBottomSize(), 5);
    EXPECT_EQ(table.reels.getMatrix(false), window(table.feeder.getExtendedMatrix()));

    int nudges = 0;
    for (int round = 0; round < 40; ++round) {
        // Both wilds, each nudged fully into view when it shows only in part.
        table.force(Id::PRIZE_ID__EXTERNAL_BONUS);
        // The feeder gives the landing position as soon as the spin has started, so no reel has to
        // be turned in this test.
        const ExtendedMatrix landed = table.feeder.getExtendedMatrix();
        EXPECT_EQ(table.reels.getMatrix(false), window(landed));
        EXPECT_EQ(table.reels.getMatrix(true), window(landed));
        if (table.revolver.isActive()) {
            ++nudges;
            table.revolver.setReelsStop();
            // With true the matrix stays as the reels landed, and with false it follows the nudge.
            // Before setReelsStop the two are the same.
            EXPECT_EQ(table.reels.getMatrix(true), window(landed));
            EXPECT_EQ(table.reels.getMatrix(false), window(table.feeder.getExtendedMatrix()));
            // An active nudge moves at least one reel by at least one cell, so the windows have to
            // differ.
            EXPECT_NE(table.reels.getMatrix(false), window(landed));
        }
    }
    EXPECT_GT(nudges, 0);
}

// The twin gets the same orders but makes no picks. Equal wins at the end of each game show that
// the choice of box has no effect on the prize.
TEST(SpareBonus, PicksAreKeptLevelByLevelAndPayNothing) {
    Table table;
    Table twin;
    for (const int id : {Id::PRIZE_ID__EXTERNAL_BONUS_PRIZE, Id::PRIZE_ID__EXTERNAL_BONUS_NEXT_LEVEL}) {
        table.force(id);
        twin.force(id);
        const int levels = id == Id::PRIZE_ID__EXTERNAL_BONUS_PRIZE ? 1 : 2;
        ASSERT_EQ(table.bonus.getLevelCount(), levels);
        EXPECT_EQ(table.bonus.getLastSelection(), -1);
        const Credits lineWin = table.credit.getWin();

        for (int level = 0; level < levels; ++level) {
            // Boxes count from 0, so on the first level 4 is the last valid pick and 5 the first
            // one refused. A refused pick leaves the level open for the valid one after it.
            const int boxes = level == 0 ? 5 : 3;
            EXPECT_FALSE(table.bonus.isClosing());
            EXPECT_FALSE(table.bonus.isFinished(level));
            EXPECT_FALSE(table.bonus.registerWin(boxes));
            EXPECT_FALSE(table.bonus.registerWin(-1));
            EXPECT_TRUE(table.bonus.registerWin(boxes - 1));
            EXPECT_TRUE(table.bonus.isFinished(level));
            EXPECT_EQ(table.bonus.getLastSelection(), boxes - 1);
        }
        EXPECT_TRUE(table.bonus.isClosing());
        // With every level picked there is nothing left to choose, so even a valid box number is
        // refused.
        EXPECT_FALSE(table.bonus.registerWin(0));
        EXPECT_FALSE(table.bonus.isFinished(levels));
        EXPECT_EQ(table.credit.getWin(), lineWin);

        // The love prize is credited by this call and not by the picks, which is why the win was
        // still lineWin just above.
        table.reels.registerWin();
        twin.reels.registerWin();
        EXPECT_EQ(table.credit.getWin(), twin.credit.getWin());
        EXPECT_EQ(table.extended.getLastPrize(), twin.extended.getLastPrize());
    }
    // A game without the bonus must clear the levels and picks left by the one before.
    table.force(Id::PRIZE_ID__NONE);
    EXPECT_EQ(table.bonus.getLevelCount(), 0);
    EXPECT_EQ(table.bonus.getLastSelection(), -1);
    EXPECT_FALSE(table.bonus.registerWin(0));
    EXPECT_FALSE(table.bonus.isClosing());
}

TEST(SpareVolcano, CountsStakeAndHeldCellsFollowTheFreeSpinsAndTheEndPaysNothing) {
    Table table;
    Table twin;
    for (Table* t : {&table, &twin}) {
        t->bets.setLines(10);
        t->bets.setBets(2);
        t->force(Id::PRIZE_ID__VOLCANO_BONUS);
    }
    CVolcano& games = table.volcano;
    ASSERT_TRUE(games.isStarted());
    const int total = games.getAddedSpins();
    EXPECT_EQ(games.getTotalSpins(), total);
    EXPECT_EQ(games.getSpinNumber(), 0);
    EXPECT_EQ(games.getRemainSpins(), total);
    EXPECT_EQ(games.getBetPerRotation(), 20);
    // With true it gives the volcanoes held before the latest spin, with false those held now. No
    // free spin has been played yet, so the first is empty.
    EXPECT_EQ(games.getFreezeMatrix(true), WindowMatrix{});
    EXPECT_EQ(games.getFreezeMatrix(false), volcanoesOf(table.reels.getMatrix(false)));
    EXPECT_FALSE(table.bets.isBetChangeAvailaible());
    // A change now is for the spin after the games.
    table.bets.setLines(20);

    for (int spin = 1; !games.isClosing(); ++spin) {
        EXPECT_FALSE(games.registerWin());
        // Read before the start, because the spin turns what is held now into what was held
        // before.
        const WindowMatrix heldBefore = games.getFreezeMatrix(false);
        ASSERT_TRUE(table.reels.start() && twin.reels.start());
        EXPECT_EQ(games.getSpinNumber(), spin);
        EXPECT_EQ(games.getRemainSpins(), total - spin);
        // Still 10 lines at 2 credits. Had the change to 20 lines taken effect, it would be 40.
        EXPECT_EQ(games.getBetPerRotation(), 20);
        EXPECT_EQ(games.getFreezeMatrix(true), heldBefore);
        EXPECT_EQ(games.getFreezeMatrix(false), volcanoesOf(table.reels.getMatrix(false)));
        // Bets open again on the closing spin itself, before registerWin has ended the games.
        EXPECT_EQ(table.bets.isBetChangeAvailaible(), games.isClosing());
        // Keeps the loop from running on if the games never close.
        ASSERT_LE(spin, total);
    }

    const Credits won = table.credit.getWin();
    EXPECT_EQ(won, twin.credit.getWin());
    // Accepted once, when the games are closing. It resets the counters and the held cells but
    // adds nothing, as the free spins have already put their pay into the win.
    EXPECT_TRUE(games.registerWin());
    EXPECT_FALSE(games.registerWin());
    EXPECT_FALSE(games.isClosing() || games.isActive());
    EXPECT_EQ(table.credit.getWin(), won);
    EXPECT_EQ(games.getTotalSpins(), 0);
    EXPECT_EQ(games.getSpinNumber(), 0);
    EXPECT_EQ(games.getBetPerRotation(), 0);
    EXPECT_EQ(games.getFreezeMatrix(false), WindowMatrix{});

    // The twin still plays 10 lines, so the table has to go back to them for the last stakes to be
    // equal.
    table.bets.setLines(10);
    table.force(Id::PRIZE_ID__NONE);
    twin.force(Id::PRIZE_ID__NONE);
    EXPECT_EQ(table.credit.getMoney(), twin.credit.getMoney());
}

TEST(SpareRisk, TheHistoryHoldsTheLatestNineSuitsNewestFirst) {
    Table table;
    EXPECT_THAT(table.risk.getHistory(), IsEmpty());
    std::vector<int> drawn;
    // Twelve suits are more than the nine kept, so the oldest must drop out. The history runs on
    // from one game to the next, and drawn does the same.
    while (drawn.size() < 12) {
        table.force(Id::PRIZE_ID__J_X_3);
        while (table.risk.isActive()) {
            ASSERT_LE(drawn.size(), 40U);
            // The guess alternates between 0 and 1, and the suit returned goes to the front to
            // match the newest-first order.
            drawn.insert(drawn.begin(), table.risk.registerWin(static_cast<int>(drawn.size() % 2)));
            const auto latest = drawn.begin() + std::min<std::ptrdiff_t>(std::ssize(drawn), 9);
            ASSERT_EQ(table.risk.getHistory(), std::vector<int>(drawn.begin(), latest));
        }
        const std::vector<int> kept = table.risk.getHistory();
        // With no risk game on, the call returns -1 and must leave no trace in the history.
        EXPECT_EQ(table.risk.registerWin(0), -1);
        EXPECT_EQ(table.risk.getHistory(), kept);
    }
}

TEST(SpareGameMath, DestroyEndsTheModuleAndLoadingStartsItAfresh) {
    Table table(4);
    // This order leaves a win and started games behind, so that destroy has something to clear.
    table.force(Id::PRIZE_ID__LINE_WIN_PLUS_VOLCANO_BONUS);
    ASSERT_TRUE(table.math.isValid() && table.volcano.isStarted() && table.credit.getWin() > 0);

    table.math.destroy();
    EXPECT_FALSE(table.math.isValid());
    EXPECT_EQ(table.credit.getMoney(), 0);
    EXPECT_EQ(table.credit.getWin(), 0);
    EXPECT_FALSE(table.volcano.isStarted());
    EXPECT_THAT(table.reels.getLines(), IsEmpty());
    // With money on the meter, the refusal that follows cannot be for want of funds.
    table.credit.setMoney(Table::kBankroll);
    EXPECT_FALSE(table.reels.start());
    EXPECT_EQ(table.credit.getMoney(), Table::kBankroll);

    // Loading goes back to the first draw of seed 4, so the games must match those of a new table.
    // The money set above stays through the loading.
    ASSERT_TRUE(table.math.init_from_dump(CGameMath::embedded_text()));
    Table fresh(4);
    for (int game = 0; game < 30; ++game)
        ASSERT_EQ(table.playGame().matrix, fresh.playGame().matrix);
    EXPECT_EQ(table.credit.getMoney(), fresh.credit.getMoney());
}

} // namespace
} // namespace gw
