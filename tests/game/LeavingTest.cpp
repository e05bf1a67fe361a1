/*
 * Plays the game to a delicate moment, interrupts it there, and compares the saved money with what
 * the player was owed. The interruption is being put away, being closed from outside, or answering
 * "Yes" after the Back key; most often the app is then restarted to see that the file alone
 * restores the sum. The amount due is worked out before the interruption, since afterwards the
 * pending win may have been moved into the money. Phones are expected to save, desktops to leave
 * the file as it was.
 */
#include "BaseGame.h"
#include "collect/CollectUtil.h"
#include "objects/game/minigames/IMiniGames.h"
#include "platform/widgets/Button.h"
#include "screens/Launcher.h"

namespace gw {
namespace {

/// A phone can be put away at any moment, and ended there by its system without a word. Whatever the
/// maths holds for the player by then is in the file; nothing is paid twice, and nothing lost comes back.
class LeavingTest : public BaseGame {
protected:
    /// The money with the pending win at the coin value it was won at.
    static double held() {
        // The win is counted in credits and the money is not: 200 credits at a coin value of 0.05
        // add 10 to the money.
        return math().credit_GetMoney() + static_cast<double>(math().credit_GetWin()) *
                                              Model::getInstance().mainGameObject.selectedDenom;
    }

    /// Ends the app and comes back to the game.
    void endAndReturn() {
        app().restart();
        // A failed ASSERT leaves only this helper, and the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(app().enterGame());
    }
};

bool countingUp() {
    return CollectUtil::getInstance()->activate;
}

bool lovePrizeHeld() {
    const auto& game = Model::getInstance().currentMiniGame;
    // Both conditions are needed: the bonus may be open with nothing won yet, and a win may be
    // pending without the bonus.
    return game && game->id() == Model::LOVE_GAME && MathController::getInstance().credit_GetWin() > 0;
}

/// The first record of the last level is the prize, whichever box is picked.
Credits dealtLovePrize() {
    const MathController& math = MathController::getInstance();
    std::vector<SBonusPrize> prizes = math.love_getPrizes(0);
    // A first record that leads to the next level carries no prize to rely on, so the prize is
    // read from level 1 instead.
    if (!prizes.empty() && prizes.front().WLB_type == SBonusPrize::WLB_NEXT_LEVEL)
        prizes = math.love_getPrizes(1);
    // Zero tells the callers that no prize was dealt.
    return prizes.empty() ? 0 : prizes.front().WLB_win;
}

bool freeSpinsRunning() {
    return Model::getInstance().globalGameMode == Model::VULKAN_MODE_PLAY;
}

TEST_F(LeavingTest, APhoneEndedInTheBackgroundKeepsEveryCreditThatItHeld) {
    const struct {
        const char* name;
        const char* outcome;
        bool (*reached)();
    } moments[] = {
        {"the count-up", "DINO X 5", countingUp},
        {"the love bonus", "BONUS WILD", lovePrizeHeld},
        {"the volcano games", "WINLINE PLUS VOLCANO", freeSpinsRunning},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.name);
        enter(mobileLayout(Device::Android));
        ASSERT_TRUE(spinFor(app(), moment.outcome));
        // Looks twice a second for at most 30 seconds of the app's time. The tap's result is
        // ignored, so one loop serves all three moments, whether or not there is a volcano to
        // choose.
        for (int look = 0; look < 60 && !moment.reached(); ++look) {
            app().run(0.5s);
            app().tap("volcano_selector");
        }
        ASSERT_TRUE(moment.reached());
        app().run(1.5s);
        ASSERT_GT(math().credit_GetWin(), 0);
        // Both sums are taken before the app is put away: the file still has the old money, and
        // the win is still pending.
        const double before = savedMoney();
        const double due = held();

        app().deactivate();
        EXPECT_DOUBLE_EQ(savedMoney(), due);
        // Guards against a file that already held the sum, in which case the check above would
        // prove nothing about this write.
        EXPECT_GT(savedMoney(), before);
        endAndReturn();
        EXPECT_DOUBLE_EQ(math().credit_GetMoney(), due);
        // The win now sits in the money. Were it still pending as well, it could be collected a
        // second time.
        EXPECT_EQ(math().credit_GetWin(), 0);
    }
}

TEST_F(LeavingTest, AGameClosedFromOutsideKeepsWhatPuttingItAwayKeeps) {
    // Set by the spin that deals a love prize, at its press.
    Credits lovePrize = 0;
    const auto countUp = [this] { return spinFor(app(), "DINO X 5") && app().runUntil(countingUp); };
    const auto beforeLoveBonus = [&] {
        if (!spinFor(app(), "BONUS WILD"))
            return false;
        // Read straight after the press, while the prize is dealt but not yet part of the pending
        // win.
        lovePrize = dealtLovePrize();
        return lovePrize > 0 && app().runUntil([] { return !Model::getInstance().isReelsSpined; });
    };
    const auto doubleUp = [this] {
        // Repeats the spin until one leaves the double-up open, and gives up after eight.
        for (int spins = 0; !math().risk_isActive(); ++spins)
            if (spins == 8 || !spinFor(app(), "MULTI LINE PRIZE") || !playToRest(app()))
                return false;
        return app().tap("risk") &&
               app().runUntil([this] { return app().canTap("red") && app().find<Button>("red")->enabled(); });
    };
    const struct {
        const char* name;
        Device device;
        std::function<bool()> reach;
    } moments[] = {
        {"the count-up", Device::Android, countUp},
        {"the spin before its love bonus", Device::Ios, beforeLoveBonus},
        {"the double-up", Device::Android, doubleUp},
        {"a desktop's count-up", Device::Desktop, countUp},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.name);
        enter(mobileLayout(moment.device));
        const double before = savedMoney();
        lovePrize = 0;
        ASSERT_TRUE(moment.reach());
        app().run(1s);
        const auto& miniGame = Model::getInstance().currentMiniGame;
        // Once the bonus runs, the pending win may already include the prize, and the sum below
        // would count it twice.
        ASSERT_FALSE(miniGame && miniGame->id() == Model::LOVE_GAME) << "the love bonus has begun";
        // The prize is zero except for the moment before the bonus, so the other moments are owed
        // just what is held.
        const double due =
            held() + static_cast<double>(lovePrize) * Model::getInstance().mainGameObject.selectedDenom;
        ASSERT_GT(math().credit_GetWin() + lovePrize, 0);

        app().close();
        EXPECT_TRUE(app().runtime().exited);
        const bool phone = moment.device != Device::Desktop;
        // A phone banks the win on closing; a desktop's file keeps the sum it had before the spin.
        EXPECT_DOUBLE_EQ(savedMoney(), phone ? due : before);
        endAndReturn();
        EXPECT_DOUBLE_EQ(math().credit_GetMoney(), phone ? due : 3500);
    }
}

TEST_F(LeavingTest, ALovePrizeIsThePlayersFromTheSpinThatDealsIt) {
    const auto bonusBegun = [] { return Model::getInstance().currentMiniGame != nullptr; };
    for (const char* outcome : {"BONUS WILD", "BONUS WILD NEXT LEVEL", "BONUS WILD MAX PRIZE"}) {
        SCOPED_TRACE(outcome);
        enter(mobileLayout(Device::Android));
        // What the spin holds once its bonus has paid, reckoned at the press.
        const auto spinAndReckon = [&] {
            // These are EXPECTs because a fatal ASSERT cannot be used in a function that returns a
            // value.
            EXPECT_TRUE(spinFor(app(), outcome));
            const Credits prize = dealtLovePrize();
            EXPECT_GT(prize, 0);
            return held() + static_cast<double>(prize) * Model::getInstance().mainGameObject.selectedDenom;
        };

        // Put away again and again, from the press to the bonus, and resumed each time.
        double due = spinAndReckon();
        // The first round comes at the press itself, before any time has passed. The sum due stays
        // the same in each round, so a prize added anew at every write would show at once.
        for (int look = 0; !bonusBegun(); ++look) {
            ASSERT_LT(look, 40);
            app().deactivate();
            EXPECT_DOUBLE_EQ(savedMoney(), due) << look * 0.5 << " s after the press";
            app().activate();
            app().run(0.5s);
        }
        ASSERT_TRUE(playToRest(app()));
        // Collecting turns the pending win into money, and the ten seconds after it let that
        // finish before the totals are compared.
        ASSERT_TRUE(app().tap("takewin"));
        app().run(10s);
        EXPECT_DOUBLE_EQ(math().credit_GetMoney(), due) << "nothing is paid twice";
        EXPECT_DOUBLE_EQ(savedMoney(), due);

        // Ended while away once the reels have stopped, and left by "Yes" while they spin.
        due = spinAndReckon();
        ASSERT_TRUE(app().runUntil([] { return !Model::getInstance().isReelsSpined; }));
        app().run(1s);
        // Makes sure the app is ended before the bonus has paid, so the prize can only have come
        // from what the file was given.
        ASSERT_FALSE(bonusBegun());
        app().deactivate();
        endAndReturn();
        EXPECT_DOUBLE_EQ(math().credit_GetMoney(), due);
        EXPECT_EQ(math().credit_GetWin(), 0);

        due = spinAndReckon();
        app().run(2s);
        app().key(Key::Back);
        ASSERT_TRUE(app().tap("Yes"));
        EXPECT_DOUBLE_EQ(savedMoney(), due);
        endAndReturn();
        EXPECT_DOUBLE_EQ(math().credit_GetMoney(), due);
    }
}

TEST_F(LeavingTest, AGameThatIsResumedGoesOnAndItsTakeWinWritesTheSameTotal) {
    enter(mobileLayout(Device::Ios));
    ASSERT_TRUE(spinFor(app(), "DINO X 5"));
    ASSERT_TRUE(app().runUntil(countingUp));
    app().deactivate();
    // Here the sum is taken from the first write itself; the second pause and the final collection
    // must both arrive at it again.
    const double due = savedMoney();
    app().activate();
    app().deactivate();
    app().activate();
    EXPECT_DOUBLE_EQ(savedMoney(), due);

    ASSERT_TRUE(playToRest(app()));
    EXPECT_GT(math().credit_GetWin(), 0) << "the win is still on show";
    ASSERT_TRUE(app().tap("takewin"));
    app().run(10s);
    EXPECT_DOUBLE_EQ(math().credit_GetMoney(), due);
    EXPECT_DOUBLE_EQ(savedMoney(), due);
    endAndReturn();
    EXPECT_DOUBLE_EQ(math().credit_GetMoney(), due);
}

TEST_F(LeavingTest, AWinLostInTheDoubleUpDoesNotComeBackFromTheFile) {
    enter(mobileLayout(Device::Android));
    // The outcome does not open the double-up every time, so it is played until it does.
    do
        play("MULTI LINE PRIZE");
    while (!math().risk_isActive());
    ASSERT_TRUE(app().tap("risk"));
    const auto turn = [this] { return app().canTap("red") && app().find<Button>("red")->enabled(); };
    // A won pick leaves a win to stake again and a lost one ends the loop. The limit keeps a lucky
    // run from going on for ever.
    for (int gamble = 0; math().credit_GetWin() > 0; ++gamble) {
        ASSERT_LT(gamble, 8);
        // The win at stake is the player's until the pick.
        app().deactivate();
        EXPECT_DOUBLE_EQ(savedMoney(), held());
        app().activate();
        ASSERT_TRUE(app().runUntil(turn, 4s)) << "this seed should lose before the limit";
        ASSERT_TRUE(app().tap("red"));
    }
    // With the win gone only the money may remain, although the pause before the pick had saved
    // the win along with it.
    EXPECT_DOUBLE_EQ(savedMoney(), math().credit_GetMoney());
    const double left = savedMoney();
    endAndReturn();
    EXPECT_DOUBLE_EQ(math().credit_GetMoney(), left);
}

TEST_F(LeavingTest, YesSavesTheWinOnShowWhateverIsGoingOn) {
    enter(mobileLayout(Device::Android));
    ASSERT_TRUE(spinFor(app(), "DINO X 5"));
    ASSERT_TRUE(app().runUntil(countingUp));
    app().run(1.5s);
    // Worked out before the Back key, while the count-up is still running.
    const double due = held();
    app().key(Key::Back);
    ASSERT_TRUE(app().tap("Yes"));
    EXPECT_TRUE(app().runtime().exited);
    EXPECT_DOUBLE_EQ(savedMoney(), due);
    endAndReturn();
    EXPECT_DOUBLE_EQ(math().credit_GetMoney(), due);
}

TEST_F(LeavingTest, ADesktopNeverWritesItsMoney) {
    enter(mobileLayout(Device::Desktop));
    const double saved = savedMoney();
    play("DINO X 5");
    app().deactivate();
    app().activate();
    app().key(Key::Back);
    ASSERT_TRUE(app().tap("Yes"));
    // Compared exactly rather than within rounding, as the value should not have been touched at
    // all.
    EXPECT_EQ(savedMoney(), saved);
}

} // namespace
} // namespace gw
