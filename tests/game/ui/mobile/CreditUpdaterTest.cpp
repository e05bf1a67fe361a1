/*
 * Checks the coin bar's bonus: how long the wait is, that it pays 300 once, and that the money
 * reaches both the save file and the running game. The wait is two hours from the saved pick date,
 * measured by the content server's clock when it sends a usable time. The harness runs on virtual
 * time, so hours pass within a call, and a restart keeps the save file while the screens are built
 * anew.
 */
#include "BaseGame.h"
#include "platform/widgets/Alert.h"
#include "screens/Launcher.h"
#include "ui/mobile/MoneyEarnedPlate.h"

namespace gw {
namespace {

constexpr const char* kServer = "http://content.example";
constexpr const char* kClock = "http://content.example/php/gettime.php";

std::string countdown(Harness& app) {
    return app.find<TextField>("bonus_countdown")->text();
}

/// The bar two frames after the clock's answer; the save file was made at `kSaved`.
constexpr UnixMillis kSaved = VirtualRuntime::kStartTime;
std::string barAfterAnswer(const std::string& body) {
    Harness app({.contentServer = kServer});
    app.runtime().http().answer(kClock, body, 1s);
    EXPECT_TRUE(app.enterLauncher());
    // The answer takes a second, and until then the bar shows neither the shop button nor the
    // timer.
    EXPECT_FALSE(app.isShown("buy_coins") || app.isShown("bonus_timer"));
    app.runtime().setNow(kSaved);
    // Adds no money; it moves the pick date to `kSaved` while the answer is still on its way, so
    // that the wait is counted from a known moment.
    SaveController::getInstance()->addBonus(0, kSaved);
    EXPECT_TRUE(app.runUntil([&] { return app.isShown("buy_coins"); }));
    app.step();
    return app.canTap("getbonus") ? "due" : countdown(app);
}

TEST(CoinBar, TheServersClockDecidesHowLongTheWaitIs) {
    // The wait is 7200000 ms. After 7198999 ms there are 1001 left and one second shows; after
    // 7199 s exactly 1000 are left and the bonus is already due. A server an hour behind the pick
    // date makes the wait three hours.
    const std::pair<std::chrono::milliseconds, const char*> passed[] = {
        {0s, "01:59:59"}, {7198999ms, "00:00:01"}, {7199s, "due"},
        {7200s, "due"},   {7201s, "due"},          {-1h, "02:59:59"},
    };
    for (const auto& [time, expected] : passed)
        EXPECT_EQ(barAfterAnswer(std::to_string(kSaved + time.count()) + "\n"), expected) << time.count();
    // None of these is taken as a time, and the wait then runs by the device's clock, which stands
    // at `kSaved`. A trailing newline is accepted above, but trailing text is not, and neither is
    // a number far too small for milliseconds.
    for (const char* noTime : {"", "<html>", "1805320000000 ms", "nan", "inf", "1e300", "-5", "1705320000"})
        EXPECT_EQ(barAfterAnswer(noTime), "01:59:59") << noTime;
}

TEST(CoinBar, TheCountdownRunsOutAndTheBonusIsPaidOnce) {
    Harness app;
    ASSERT_TRUE(app.enterLauncher());
    // Comes back one minute before the bonus is due; the 50 seconds below leave less than ten.
    app.restart(2h - 1min);
    ASSERT_TRUE(app.enterLauncher());
    app.run(50s);
    EXPECT_THAT(countdown(app), testing::StartsWith("00:00:0"));
    EXPECT_FALSE(app.canTap("getbonus"));

    ASSERT_TRUE(tapWhenReady(app, "getbonus", 11s));
    // The button must be closed by the first tap, or a quick second one would pay again.
    EXPECT_FALSE(app.tap("getbonus"));
    EXPECT_EQ(coinTotal(app), "1800");
    // The machine's cash-out, not the stone age's take win.
    EXPECT_EQ(app.sounds().count("base/resto_cashout"), 1);
    EXPECT_EQ(app.sounds().count("game/resto_cashout"), 0);
    app.run(3s);
    EXPECT_EQ(app.find<MoneyEarnedPlate>()->alpha, 1);
    // Three seconds into the new wait, while the plate is still fully shown; 0.6 s later the plate
    // is gone.
    EXPECT_EQ(countdown(app), "01:59:57");
    app.run(0.6s);
    EXPECT_EQ(app.find<MoneyEarnedPlate>(), nullptr);

    app.restart();
    ASSERT_TRUE(app.enterLauncher());
    EXPECT_EQ(coinTotal(app), "1800");
    EXPECT_FALSE(app.canTap("getbonus"));
}

/// Whether the bonus is due on the launcher of a new start, with the server's clock at `serverTime`.
bool dueOnRestart(Harness& app, UnixMillis serverTime) {
    app.restart();
    app.runtime().http().answer(kClock, std::to_string(serverTime), 1s);
    EXPECT_TRUE(app.enterLauncher());
    EXPECT_TRUE(app.runUntil([&] { return app.isShown("buy_coins"); }));
    app.step();
    return app.canTap("getbonus");
}

// A device's clock may be wrong, or set back by hand; the two hours are the server's.
TEST(CoinBar, TheBonusComesOnceInTwoHoursOfTheServersClockWhateverTheDeviceSays) {
    // Three hours after the save file was made, so the bonus is due by the server although the
    // device's clock says otherwise.
    constexpr UnixMillis kServerTime = kSaved + std::chrono::milliseconds(3h).count();
    Harness app({.contentServer = kServer});
    app.runtime().http().answer(kClock, std::to_string(kServerTime), 1s);
    ASSERT_TRUE(app.enterLauncher());
    ASSERT_TRUE(app.runUntil([&] { return app.canTap("getbonus"); }));
    app.run(10s);
    // Sets the device back behind the save file. Had the pick date come from this clock, the bonus
    // would be due again at once and the five taps would pay more than 300.
    app.runtime().setNow(kSaved - std::chrono::milliseconds(5h).count());
    for (int tap = 0; tap < 5; ++tap) {
        app.tap("getbonus");
        app.run(4s);
    }
    EXPECT_EQ(coinTotal(app), "1800");
    EXPECT_EQ(savedMoney(), 1800);
    // The answer's time, and the ten seconds that passed after it.
    const UnixMillis collected = SaveController::getInstance()->getLastBonusPickDate();
    EXPECT_GE(collected, kServerTime + 10'000);
    EXPECT_LT(collected, kServerTime + 11'000);

    constexpr auto kTwoHours = std::chrono::milliseconds(2h).count();
    // Ten seconds on either side of the two hours; the margin is wider than the second that the
    // answer takes.
    EXPECT_FALSE(dueOnRestart(app, collected + kTwoHours - 10'000));
    EXPECT_TRUE(dueOnRestart(app, collected + kTwoHours + 10'000));
}

class GrantTest : public BaseGame {};

TEST_F(GrantTest, GoingHomeShowsTheGamesMoneyAndTheBonusReachesBothPurses) {
    enter(largeLayout(Device::Android));
    // Lets three hours pass, so the bonus is waiting when the player goes home.
    app().restart(3h);
    ASSERT_TRUE(app().enterGame());
    play("DINO X 5");
    ASSERT_TRUE(chooseFromMenu(app(), "menu_home"));
    const double money = math().credit_GetMoney();
    // Makes sure that the play changed the money; otherwise a launcher still showing the starting
    // 1500 would pass.
    EXPECT_NE(money, 1500);
    EXPECT_EQ(std::stod(coinTotal(app())), money);

    ASSERT_TRUE(tapWhenReady(app(), "getbonus"));
    EXPECT_EQ(math().credit_GetMoney(), money + 300);
    EXPECT_EQ(savedMoney(), money + 300);
}

TEST_F(GrantTest, CoinsLetAPlayerWithoutCreditSpinAgainButNotInTheMiddleOfASpin) {
    enterWithMoney(mobileLayout(), 0);
    ASSERT_FALSE(app().canTap("spin"));
    // Showing the plate is what pays: both purses hold the 1000 right after the call, and Spin can
    // be tapped without another frame.
    app().stage().root().add<MoneyEarnedPlate>(1000)->show();
    EXPECT_EQ(savedMoney(), 1000);
    EXPECT_EQ(math().credit_GetMoney(), 1000);
    ASSERT_TRUE(app().tap("spin"));

    app().run(0.3s);
    app().stage().root().add<MoneyEarnedPlate>(1000)->show();
    EXPECT_FALSE(ui().spinButton->enabled());
    // Compares the purses with each other, because the running spin has already changed the
    // amount.
    EXPECT_EQ(savedMoney(), math().credit_GetMoney());
}

} // namespace
} // namespace gw
