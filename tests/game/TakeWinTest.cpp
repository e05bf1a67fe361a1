/*
 * Follows a win from the win meter into the credit, the save file and the big win show. Most tests
 * force a winning outcome, play it to rest and then take the win with the take-win button or a bet
 * control. The money and the save change at once, whereas the credit meter counts up over the
 * following seconds, so the tests check the two at different times. On a phone the save also
 * decides the starting sum.
 */
#include "BaseGame.h"
#include "collect/CollectUtil.h"
#include "filestorage/SaveController.h"
#include "ui/BigWinHolder.h"
#include "ui/components/LineSelectors.h"
#include "ui/components/LinesBase.h"

namespace gw {
namespace {

using TakeWinTest = BaseGame;

TEST_F(TakeWinTest, CountsTheWinIntoTheCreditAndSavesItAtOnce) {
    enterWithMoney(largeLayout(Device::Ios), 1000.07);
    play("K X 5");
    const Credits win = math().credit_GetWin();
    // The bet of 20 leaves 980.07. The credit meter shows whole credits and only the cash field
    // shows the cents: a win of 200 would read 1180 and $1180.07.
    const std::string credit = std::to_string(980 + win);

    ASSERT_TRUE(app().tap("takewin"));
    EXPECT_DOUBLE_EQ(SaveController::getInstance()->getMoneyFromSave(), 980.07 + static_cast<double>(win));
    // The save already holds the win here, while the meter has yet to start counting.
    EXPECT_EQ(shown(ui().creditTF), "980");
    app().run(6s);
    EXPECT_EQ(shown(ui().creditTF), credit);
    EXPECT_EQ(shown(ui().cashTF), "$" + credit + ".07");
    EXPECT_EQ(shown(ui().winTF), "");
    EXPECT_FALSE(ui().takeWinButton->enabled());
}

// A desktop plays for fun from the same sum every run; a phone goes on from, and keeps, its own.
TEST_F(TakeWinTest, OnlyAPhoneStartsFromItsSavedMoneyAndKeepsWhatItBetsAndWins) {
    for (const Device device : {Device::Desktop, Device::Android, Device::Ios}) {
        SCOPED_TRACE(static_cast<int>(device));
        const bool phone = device != Device::Desktop;
        enterWithMoney(mobileLayout(device), 1000);
        EXPECT_EQ(math().credit_GetMoney(), phone ? 1000 : 3500);

        ASSERT_TRUE(spinFor(app(), "K X 5"));
        // The bet is on file before the reels stop, so closing the app in mid-spin does not give
        // it back. The desktop leaves the file at 1000 throughout.
        EXPECT_EQ(SaveController::getInstance()->getMoneyFromSave(), phone ? 980 : 1000)
            << "at the spin's start";
        ASSERT_TRUE(playToRest(app()));
        ASSERT_TRUE(app().tap("takewin"));
        EXPECT_EQ(SaveController::getInstance()->getMoneyFromSave(), phone ? math().credit_GetMoney() : 1000);
    }
}

TEST_F(TakeWinTest, EveryBetControlTakesTheWinAtTheCoinValueItWasWonAt) {
    enter(largeLayout());
    // The order matters: betmax comes last because the checks after the loop read the state that
    // it leaves, a bet of 500 with nothing more to add.
    for (const char* control :
         {"denom_minus", "denom_plus", "bet_plus", "bet_minus", "lines_minus", "10_lines_off", "betmax"}) {
        SCOPED_TRACE(control);
        play("K X 5");
        // Worked out before the tap, since the denomination controls change selectedDenom. The win
        // is in credits and the money is not, hence the product.
        const double due = math().credit_GetMoney() + static_cast<double>(math().credit_GetWin()) *
                                                          Model::getInstance().mainGameObject.selectedDenom;
        ASSERT_TRUE(app().tap(control));
        EXPECT_DOUBLE_EQ(math().credit_GetMoney(), due);
        EXPECT_EQ(math().credit_GetWin(), 0);
        EXPECT_EQ(std::to_string(ui().lineSelector->selected()), shown(ui().linesTF));
    }
    EXPECT_EQ(shown(ui().betTF), "500");
    EXPECT_FALSE(app().canTap("bet_plus") || app().canTap("lines_plus") || app().canTap("denom_plus"));

    // Max bet has shown the lines.
    app().run(1.9s);
    EXPECT_EQ(ui().linesHolder->alpha, 1);
    app().run(0.7s);
    EXPECT_EQ(ui().linesHolder->alpha, 0);
}

TEST_F(TakeWinTest, AWinTakenByABetChangeCanCoverTheNextSpin) {
    enterWithMoney(mobileLayout(), 20);
    play("K X 5");
    // The bet used up all 20, and a win that has not been taken does not count as cover.
    EXPECT_FALSE(ui().spinButton->enabled());
    ASSERT_TRUE(app().tap("bet_up"));
    EXPECT_TRUE(ui().spinButton->enabled());
}

TEST_F(TakeWinTest, TheMeterClimbsThroughItsPlatesToBigWinAndFallsBackToPlain) {
    enter(mobileLayout());
    ASSERT_TRUE(spinFor(app(), "DINO X 5"));
    std::vector<int> levels{BigWinHolder::kPlain};
    ASSERT_TRUE(app().runUntil(
        [&] {
            // Only changes are recorded, so a level that lasts many steps appears once. The list
            // starts with kPlain, which is -1, and a skipped or repeated level would fail the
            // comparison.
            if (ui().globalBigWin->level() != levels.back())
                levels.push_back(ui().globalBigWin->level());
            EXPECT_FALSE(ui().stopButton->visible && !app().isShown("big_number"));
            return atRest();
        },
        600s));
    EXPECT_EQ(levels, (std::vector{-1, 0, 1, 2, 3, 4}));
    EXPECT_EQ(app().find<TextField>("big_number")->text(), std::to_string(math().credit_GetWin()));

    // The plates stay up after the count has finished, and it is the next spin that takes them
    // down.
    ASSERT_TRUE(app().tap("spin"));
    app().run(2.5s);
    EXPECT_EQ(ui().globalBigWin->level(), BigWinHolder::kPlain);
    EXPECT_FALSE(app().find("big_number"));
    EXPECT_TRUE(Harness::isShown(ui().winTF->view()));
}

TEST_F(TakeWinTest, ATakeWinDuringTheBigWinEntryStillReachesTheCreditMeter) {
    enter(mobileLayout());
    play("K X 5");
    // The show opens at the very end of a count only for a win just over its threshold.
    ui().globalBigWin->updateWinIndicator(50 * math().bet_GetTotalBet());
    const std::string credit = std::to_string(1480 + math().credit_GetWin());
    ASSERT_TRUE(app().tap("takewin"));

    app().run(0.5s);
    const std::string early = shown(ui().creditTF);
    app().run(0.3s);
    ASSERT_TRUE(CollectUtil::getInstance()->activate);
    // Two readings 0.3 seconds apart must differ, which proves that the meter keeps counting
    // during the entry and does not merely jump to the total later.
    EXPECT_NE(shown(ui().creditTF), early);
    app().run(8s);
    EXPECT_EQ(shown(ui().creditTF), credit);
    EXPECT_EQ(ui().globalBigWin->level(), BigWinHolder::kPlain);
}

} // namespace

} // namespace gw
