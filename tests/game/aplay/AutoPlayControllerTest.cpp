/*
 * Checks that autoplay plays its rounds, obeys its stop rules and waits whenever a spin is not
 * possible. The start helper forces the first outcome and taps the button, after which autoplay
 * begins further spins by itself as time advances. Progress is read from the shared options, where
 * isActivate says that autoplay is switched on, isStarted that it is not paused, and
 * autoplay_rounds how many rounds are left. The count of spin sounds shows how many spins really
 * began.
 */
#include "aplay/AutoPlayController.h"
#include "BaseGame.h"

namespace gw {
namespace {

class AutoPlayTest : public BaseGame {
protected:
    // Returns a reference to the controller's own options, so a rule set through it applies to the
    // running game.
    static AutoplayOptionsVO& options() { return AutoPlayController::getInstance().autoplayOptions; }

    void start(std::string_view firstOutcome) {
        AutoPlayController::getInstance().autoplayBtnEnabled(true);
        // Has to come before the tap, which starts the first spin at once if the money covers it.
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(forceOutcome(app(), firstOutcome));
        ASSERT_TRUE(app().tap("autoplay_start"));
    }
};

TEST_F(AutoPlayTest, PlaysItsRoundsThenHandsTheGameBack) {
    enter(largeLayout());
    start("NO PRIZE");
    // Ten rounds are set, and the first is taken off when its spin starts, not when it ends.
    EXPECT_EQ(ui().autoPlayButtonOn->text(), "9");
    EXPECT_FALSE(app().canTap("spin") || app().canTap("betmax"));
    ASSERT_TRUE(playToRest(app()));
    EXPECT_EQ(app().sounds().count("spin_m"), 10);
    EXPECT_FALSE(options().isActivate);
    EXPECT_TRUE(app().canTap("spin") && app().canTap("betmax"));
}

TEST_F(AutoPlayTest, APauseLetsTheSpinEndAndWaits) {
    enter(mobileLayout());
    start("K X 5");
    ASSERT_TRUE(app().tap("autoplay_pause"));
    ASSERT_TRUE(app().runUntil([] {
        // Checked for as long as the spin runs: although it wins, the stop button must never
        // appear.
        EXPECT_FALSE(ui().stopButton->visible);
        return atRest();
    }));
    EXPECT_EQ(options().autoplay_rounds, 9);
    EXPECT_TRUE(app().canTap("autoplay_start") && app().canTap("takewin"));
}

TEST_F(AutoPlayTest, EachRuleStopsIt) {
    struct Case {
        const char* rule;
        std::function<void(AutoplayOptionsVO&)> set;
        const char* outcome;
        int spins;
    };
    // Five kings pay 200 or more, which reaches the credit only when the next spin starts.
    const std::vector<Case> cases{
        {"any win", [](auto& o) { o.stop_if_any_win = true; }, "K X 5", 1},
        {"win over", [](auto& o) { o.stop_if_single_win_more = 199; }, "K X 5", 1},
        {"credit below", [](auto& o) { o.stop_if_credit_decreases = 1481; }, "K X 5", 1},
        {"credit over", [](auto& o) { o.stop_if_credit_increases = 1500; }, "K X 5", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        enter(mobileLayout());
        // Goes between enter and start, because the rule has to be in place before the first spin
        // begins.
        c.set(options());
        start(c.outcome);
        ASSERT_TRUE(playToRest(app()));
        // For the last rule the first spin leaves 1480 with the win still waiting. The second
        // takes at least 200 in and 20 out, which makes 1660 or more and passes 1500, so 8 rounds
        // remain.
        EXPECT_EQ(options().autoplay_rounds, 10 - c.spins);
        EXPECT_TRUE(app().canTap("spin"));
    }
}

TEST_F(AutoPlayTest, NeverSpinsWithoutCover) {
    enterWithMoney(mobileLayout(), 39);
    start("NO PRIZE");
    // One bet takes 39 to 19, and autoplay then switches itself off with nine rounds unplayed.
    ASSERT_TRUE(playToRest(app()));
    EXPECT_EQ(math().credit_GetMoney(), 19);
    EXPECT_FALSE(options().isActivate || ui().spinButton->enabled());
    EXPECT_TRUE(app().canTap("lines_up"));

    // Started again without cover, it stays lit and waits, neither spinning nor switching itself off.
    start("NO PRIZE");
    for (const char* button : {"autoplay_pause", "autoplay_start", "autoplay_pause"}) {
        app().run(5s);
        EXPECT_TRUE(options().isActivate);
        // The button about to be tapped tells the current state: if it is pause, autoplay is
        // running. Pausing clears isStarted but leaves isActivate set.
        EXPECT_EQ(options().isStarted, button == std::string_view("autoplay_pause"));
        EXPECT_EQ(options().autoplay_rounds, 9);
        EXPECT_EQ(math().credit_GetMoney(), 19);
        EXPECT_FALSE(ui().spinButton->enabled());
        EXPECT_TRUE(app().canTap("lines_up"));
        ASSERT_TRUE(app().tap(button));
    }
    ASSERT_TRUE(app().tap("autoplay_start"));
    // Fewer lines would let 19 cover the bet, but changing the bet by hand switches autoplay off
    // instead of setting it going.
    ASSERT_TRUE(app().tap("lines_up"));
    EXPECT_FALSE(options().isActivate || options().isStarted);
}

TEST_F(AutoPlayTest, StartedWithoutCoverItGoesOnAsSoonAsATakeWinCoversTheBet) {
    enter(largeLayout());
    math().setMoney(39, true);
    play("K X 5");
    const Credits win = math().credit_GetWin();
    ASSERT_GT(19 + win, 40);

    start("NO PRIZE");
    EXPECT_FALSE(ui().spinButton->enabled());
    app().run(2s);
    // Waiting costs no round, so all ten are still there when the win is taken.
    EXPECT_EQ(options().autoplay_rounds, 10);
    ASSERT_TRUE(app().tap("takewin"));
    // The count includes the spin played before autoplay was started, so two means that autoplay
    // has begun its first.
    ASSERT_TRUE(app().runUntil([this] { return app().sounds().count("spin_m") == 2; }, 10s));
    EXPECT_EQ(options().autoplay_rounds, 9);
    EXPECT_EQ(math().credit_GetMoney(), 19 + win - 20);
}

TEST_F(AutoPlayTest, StartedWithoutCoverItWaitsOutTheLauncherThatCoversTheBet) {
    enterWithMoney(mobileLayout(), 19);
    app().restart(3h);
    ASSERT_TRUE(app().enterGame());
    start("NO PRIZE");
    ASSERT_TRUE(chooseFromMenu(app(), "menu_home"));
    ASSERT_TRUE(tapWhenReady(app(), "getbonus"));
    app().run(5s);
    // The launcher's bonus adds 300 to the 19. The bet is covered from here on, yet no spin may
    // begin until the game is in front again.
    EXPECT_EQ(math().credit_GetMoney(), 319);
    EXPECT_TRUE(atRest() && ui().spinButton->enabled());
    EXPECT_EQ(options().autoplay_rounds, 10);

    ASSERT_TRUE(app().tap("play"));
    ASSERT_TRUE(app().runUntil([] { return !atRest(); }, 3s));
    EXPECT_EQ(options().autoplay_rounds, 9);
    EXPECT_EQ(math().credit_GetMoney(), 299);
}

TEST_F(AutoPlayTest, NeverSpinsWhileSomethingCoversTheGame) {
    const struct {
        const char* name;
        Key key;
        const char* wayBack;
    } covers[] = {{"the exit prompt", Key::Back, "No"}, {"the help page", Key::F1, "panel_back"}};
    for (const auto& cover : covers) {
        SCOPED_TRACE(cover.name);
        enter(largeLayout());
        start("NO PRIZE");
        app().key(cover.key);
        app().run(10s);
        // Ten seconds leave ample time for the first spin to end and for a second to begin if the
        // cover did not hold it back.
        EXPECT_EQ(app().sounds().count("spin_m"), 1) << "the spin under way ends, and no other begins";
        EXPECT_TRUE(atRest());
        EXPECT_TRUE(ui().maxBetButton->enabled()) << "the game rests as it would with autoplay paused";
        EXPECT_EQ(options().autoplay_rounds, 9);
        ASSERT_TRUE(tapWhenReady(app(), cover.wayBack));
        // Closing the cover is enough to resume, with no new tap on start, and the next round is
        // taken off only then.
        ASSERT_TRUE(app().runUntil([this] { return app().sounds().count("spin_m") == 2; }, 3s));
        EXPECT_EQ(options().autoplay_rounds, 8);
    }
}

} // namespace

} // namespace gw
