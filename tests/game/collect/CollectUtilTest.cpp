/*
 * Drives the CollectUtil singleton frame by frame through the game harness and records what its
 * step callback receives. A count is over when its activate flag clears, so the tests run the app
 * until then before they read the final steps. The digit count moves an amount out of a win or
 * into one, while the big-win count goes on from the total of the call before.
 */
#include "collect/CollectUtil.h"
#include "BaseGame.h"

namespace gw {
namespace {

class CollectUtilTest : public BaseGame {
protected:
    void SetUp() override { enter(mobileLayout()); }

    static CollectUtil& count() { return *CollectUtil::getInstance(); }

    /// Each different (win, credit) pair that a digit count shows.
    std::vector<std::pair<Credits, Credits>> digits(Credits amount, bool inWin, Credits win, Credits credit) {
        std::vector<std::pair<Credits, Credits>> steps;
        const auto note = [&steps](Credits w, Credits c) {
            if (steps.empty() || steps.back() != std::pair(w, c))
                steps.emplace_back(w, c);
        };
        count().collectMoneyBase(amount, note, {}, {}, inWin, win, credit);
        EXPECT_TRUE(app().runUntil([] { return !count().activate; }));
        return steps;
    }
};

TEST_F(CollectUtilTest, DigitsRollLikeAnOdometer) {
    std::vector<std::pair<Credits, Credits>> intoWin, intoCredit;
    // 105 moves as 5 ones and then 10 tens, 5 + 100; the hundred is not taken in one step.
    for (const Credits moved : {1, 2, 3, 4, 5, 15, 25, 35, 45, 55, 65, 75, 85, 95, 105}) {
        intoWin.emplace_back(moved, 500);
        intoCredit.emplace_back(105 - moved, 500 + moved);
    }
    EXPECT_EQ(digits(105, true, 0, 500), intoWin);
    EXPECT_EQ(digits(105, false, 105, 500), intoCredit);
    EXPECT_EQ(digits(1'020'000'003, false, 1'020'000'003, 7).back(),
              (std::pair<Credits, Credits>(0, 1'020'000'010)));
}

TEST_F(CollectUtilTest, APrizeRunsThroughItsSpeedBandsAndTheNextCountsOnFromIt) {
    math().bet_SetBets(5);
    ui().updateInfos();
    std::vector<Credits> steps;
    const auto note = [&steps](Credits win) { steps.push_back(win); };

    // At a total bet of 100: steps of 6 up to 804, then of 3.
    count().collectMoneyBigWin(1200, note, {}, {});
    ASSERT_TRUE(app().runUntil([] { return !count().activate; }));
    // 804 / 6 gives 134 steps and 396 / 3 gives 132; the 1 is a call beyond those that the steps
    // need.
    EXPECT_EQ(steps.size(), 134U + 132U + 1U);
    EXPECT_EQ(steps.back(), 1200);

    steps.clear();
    count().collectMoneyBigWin(7, note, {}, {});
    ASSERT_TRUE(app().runUntil([] { return !count().activate; }));
    // The first value is already above 1200, since the count goes on from there to 1200 + 7.
    EXPECT_GT(steps.front(), 1200);
    EXPECT_EQ(steps.back(), 1207);
}

TEST_F(CollectUtilTest, AFastFinishShowsTheEndAtOnceAndReportsOnceLater) {
    int fast = 0, normal = 0;
    std::pair<Credits, Credits> last;
    count().collectMoneyBase(
        300,
        [&last](Credits w, Credits c) {
            last = {w, c};
        },
        [&fast] { ++fast; }, [&normal] { ++normal; }, false, 300, 50);
    app().run(0.3s);
    count().fastCollect();
    count().fastCollect();
    // The end is shown within the call: 300 - 300 and 50 + 300. The callback comes later, and once
    // for the two calls.
    EXPECT_EQ(last, (std::pair<Credits, Credits>(0, 350)));
    EXPECT_EQ(fast, 0);
    app().run(2s);
    EXPECT_EQ(fast, 1);
    EXPECT_EQ(normal, 0);
}

} // namespace

} // namespace gw
