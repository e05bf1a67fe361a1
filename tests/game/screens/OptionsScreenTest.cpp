/*
 * Sets bets, autoplay and display options through the page's own controls and checks the effect on
 * the game's UI, its math and the autoplay options. A test first enters the game with the layout
 * or money it needs, then opens the page, usually from the menu. Wins are kept out of the sums by
 * forcing the outcome where the rounds matter. The later tests cover input limits, taps during a
 * fade and what survives a restart.
 */
#include "BaseGame.h"
#include "aplay/AutoPlayController.h"
#include "objects/vo/UIOptionsVO.h"
#include "screens/options/AutoplayOptions.h"
#include "screens/prototype/GameFSBase.h"
#include "ui/components/LineSelectors.h"
#include "ui/controls/mobile/OptionsList.h"
#include "ui/controls/mobile/TextInputMobile.h"
#include "ui/controls/mobile/ToggleSwitchMobile.h"
#include "utils/FlashVarsData.h"

#include <cmath>
#include <limits>

namespace gw {
namespace {

class OptionsScreenTest : public BaseGame {
protected:
    void open() { ASSERT_TRUE(chooseFromMenu(app(), "menu_settings")); }
    /// Presses a control, and waits for any fade or slide that follows.
    void press(std::string_view name) {
        // A failure here ends just this helper, not the test that called it.
        ASSERT_TRUE(app().tap(name)) << name;
        app().run(0.3s);
    }

    /// Turns the picker with the wheel, from its top, until the entry can be pressed.
    void pick(std::string_view picker, std::string_view entry) {
        // The search is tied to this picker because a label such as "5" or "10" may stand in
        // several of them.
        const auto reel = app().find<OptionsList>(picker);
        const Point over = visibleArea(*reel).center();
        app().wheel(over, 100);
        // The entry is tried before the wheel turns, so one at the top is found at notch 0. Each
        // later try comes one notch further down, and after 30 tries the search fails.
        for (int notch = 0; notch < 30; ++notch, app().wheel(over, -1))
            for (const auto& row : app().findAll(entry))
                if (reel->contains(row.get()) && app().tap(*row))
                    return;
        FAIL() << picker << " does not offer " << entry;
    }

    void typeInto(std::string_view input, std::string_view text) {
        press(input);
        app().type(text);
    }

    std::string label(std::string_view picker) {
        return app().find<OptionsList>(picker)->selectedLbl->text();
    }
    std::string value(std::string_view field) { return app().find<TextField>(field)->text(); }
    // A reference to the options the controller itself uses: reads see changes at once, and a
    // write would alter the game.
    static AutoplayOptionsVO& autoplay() { return AutoPlayController::getInstance().autoplayOptions; }
};

TEST_F(OptionsScreenTest, BetsActOnTheGameAtOnce) {
    enterWithMoney(largeLayout(Device::Ios), 100);
    open();
    EXPECT_FALSE(app().find("tab_display"));

    pick("lines_picker", "10");
    EXPECT_EQ(shown(ui().linesTF), "10");
    EXPECT_EQ(ui().lineSelector->selected(), 10);

    pick("bet_picker", "25");
    // 10 lines at 25 make 250 credits, more than the 100 at hand, so the spin button goes off.
    EXPECT_EQ(value("bets_total"), "250");
    EXPECT_FALSE(ui().spinButton->enabled());

    pick("denom_picker", "0.05");
    // The bet stays 250 credits but is now worth 250 * 0.05 = 12.5, while the unchanged cash of
    // 100 becomes 100 / 0.05 = 2000 credits.
    EXPECT_EQ(value("bets_money"), "12.5");
    EXPECT_EQ(value("bets_credit"), "2000");
    EXPECT_EQ(value("bets_cash"), "100");

    press("panel_back");
    // Changes the lines outside the page, from 10 to 15, to see the picker catch up when it opens
    // again.
    press("lines_plus");
    open();
    EXPECT_EQ(label("lines_picker"), "15");
    press("panel_back");
    press("spin");
    // The stake is 18.75, which leaves 81.25.
    EXPECT_EQ(math().credit_GetMoney(), 100 - 15 * 25 * 0.05);
}

TEST_F(OptionsScreenTest, TheTabsStandOnWholePixelsAtTheBottomCentredOnTheirRow) {
    for (const HarnessOptions& options : {largeLayout(Device::Ios), mobileLayout()}) {
        enter(options);
        open();
        std::vector<Ptr<Node>> tabs{app().find("tab_bets"), app().find("tab_autoplay")};
        if (FlashVarsData::isMobileUI())
            tabs.push_back(app().find("tab_display"));
        // The row is measured with Bets and Autoplay 2 units short, for the overlap, and Display whole.
        int row = -4;
        for (const auto& tab : tabs)
            row += static_cast<int>(tab->width());

        // Scale and layout are static state, so they are read after enter() has set up this pass.
        const double scale = FlashVarsData::scaleYState;
        const Rect bets = visibleArea(*tabs.front());
        // row / 2 is an integer division: a row of 301 units counts as 150, which drops the half
        // unit before scaling.
        EXPECT_DOUBLE_EQ(bets.x, options.width / 2 - row / 2 * scale) << options.width;
        // The large layout raises the panel's pages, the bar with them.
        const double rise = FlashVarsData::isMobileUI() ? 0 : 22 * scale;
        EXPECT_DOUBLE_EQ(bets.y, std::floor(options.height - tabs.front()->height() * scale) - rise)
            << options.width;
    }
}

TEST_F(OptionsScreenTest, DraggingAPickerScrollsItAndPicksNothing) {
    enter(mobileLayout());
    open();
    const Point middle = visibleArea(*app().find("bet_picker")).center();
    // Out of reach at first, so being able to press it later proves that the drags scrolled the
    // list.
    ASSERT_FALSE(app().canTap("24"));
    for (int pull = 0; pull < 5; ++pull)
        app().drag(middle + Point{0, 150}, middle - Point{0, 100});
    // Lets the list come to rest before the label is read and a row is pressed.
    app().run(2s);
    EXPECT_EQ(label("bet_picker"), "1");
    press("24");
    EXPECT_EQ(shown(ui().linesBetTF), "24");
}

TEST_F(OptionsScreenTest, OpeningTakesThePendingWinAtTheCoinValueItWasWonAt) {
    enter(mobileLayout());
    play("DINO X 5");
    // Money and win can be added directly because the coin value is 1.00 at this point.
    const Credits total = std::llround(math().credit_GetMoney()) + math().credit_GetWin();
    ASSERT_GT(math().credit_GetWin(), 0);
    open();
    EXPECT_EQ(value("bets_credit"), std::to_string(total));
    pick("denom_picker", "0.10");
    // The same worth in coins of 0.10 is ten times as many credits. Had the win been taken after
    // the change, it would not have grown with the rest.
    EXPECT_EQ(value("bets_credit"), std::to_string(total * 10));
}

TEST_F(OptionsScreenTest, TheBetCannotChangeDuringASpinOrWithAWinPending) {
    enter(mobileLayout());
    ASSERT_TRUE(spinFor(app(), "DINO X 5"));
    EXPECT_FALSE(app().canTap("allsettings"));
    // The menu button takes no tap during a spin, so the page is opened directly.
    ui().topLevelWrapper->goToOptions();
    app().run(0.3s);

    // The first pass runs while the reels turn, the second once they rest with the win still
    // pending; playToRest() at the end of the loop leads from one to the other.
    for (const bool resting : {false, true}) {
        ASSERT_EQ(atRest(), resting);
        pick("lines_picker", "5");
        pick("bet_picker", "2");
        pick("denom_picker", "0.01");
        // Joined into one string, the three labels are compared at once: 20 lines, bet 1, coin
        // value 1.00.
        EXPECT_EQ(label("lines_picker") + " " + label("bet_picker") + " " + label("denom_picker"),
                  "20 1 1.00");
        EXPECT_EQ(math().bet_GetTotalBet(), 20);
        EXPECT_GE(math().credit_GetWin(), 3000);
        ASSERT_TRUE(playToRest(app()));
    }
}

TEST_F(OptionsScreenTest, AutoplayIsSetUpAndShowsTheRoundsLeft) {
    enter(mobileLayout());
    open();
    press("tab_autoplay");
    EXPECT_FALSE(app().canTap("stop_any_win"));

    // The switch is pressed by the name of the face it shows: autoplay_disabled turns it on, and
    // autoplay_enabled further down turns it off.
    press("autoplay_disabled");
    press("stop_any_win");
    press("stop_bonus");
    // The letter is dropped and the digits close up, giving 300.
    typeInto("stop_win_over", "3x00");
    typeInto("stop_credit_below", "40");
    typeInto("stop_credit_over", "9000");
    pick("rounds_picker", "950");
    EXPECT_TRUE(autoplay().stop_if_any_win && autoplay().stop_if_free_spins);
    EXPECT_EQ(autoplay().stop_if_single_win_more, 300);
    EXPECT_EQ(autoplay().stop_if_credit_decreases, 40);
    EXPECT_EQ(autoplay().stop_if_credit_increases, 9000);
    EXPECT_EQ(ui().autoPlayButton->text(), "950");

    press("panel_back");
    ASSERT_TRUE(forceOutcome(app(), "NO PRIZE"));
    press("autoplay_start");
    // Pausing right after the start lets the round under way finish without another following, so
    // 950 goes down to 949.
    press("autoplay_pause");
    ASSERT_TRUE(playToRest(app()));
    open();
    EXPECT_EQ(label("rounds_picker"), "949");
    // 950 must be selectable again although it was the last entry picked, since the rounds played
    // have moved the value.
    pick("rounds_picker", "950");
    EXPECT_EQ(autoplay().autoplay_rounds, 950);

    press("autoplay_enabled");
    press("panel_back");
    EXPECT_TRUE(app().canTap("spin"));
    EXPECT_FALSE(app().canTap("autoplay_start"));
}

TEST_F(OptionsScreenTest, AutoplayWaitingForCoverGoesOnOnceFewerLinesCoverTheBetAndThePageCloses) {
    // One short of the opening bet of 20 lines at 1, so autoplay starts but cannot spin.
    enterWithMoney(mobileLayout(Device::Android), 19);
    open();
    press("tab_autoplay");
    press("autoplay_disabled");
    press("panel_back");
    ASSERT_TRUE(forceOutcome(app(), "NO PRIZE"));
    press("autoplay_start");
    EXPECT_TRUE(autoplay().isStarted && app().canTap("autoplay_pause"));
    EXPECT_FALSE(ui().spinButton->enabled());

    open();
    press("tab_bets");
    // Brings the bet down to 5, which 19 covers.
    pick("lines_picker", "5");
    EXPECT_TRUE(ui().spinButton->enabled());
    app().run(5s);
    EXPECT_TRUE(atRest()) << "nothing spins behind the page";
    EXPECT_EQ(autoplay().autoplay_rounds, 10);

    press("panel_back");
    // Closing the page is what sets the reels going; no button is pressed.
    ASSERT_TRUE(app().runUntil([] { return !atRest(); }, 3s));
    EXPECT_EQ(autoplay().autoplay_rounds, 9);
    // One round at 5 from 19. The forced outcome pays nothing, so no win blurs the sum.
    EXPECT_EQ(math().credit_GetMoney(), 14);
}

// A tap on the autoplay switch's place on every frame from the tab's press until its page has come in.
TEST_F(OptionsScreenTest, ATabsPageTakesNoTapUntilItHasFadedIn) {
    for (const HarnessOptions& options : {mobileLayout(), largeLayout(Device::Android)}) {
        enter(options);
        open();
        const auto face = app().find("autoplay_disabled");
        // Converted to stage coordinates now, because the page is not in yet and the taps below go
        // by position.
        const Point faceAt = face->toStage(face->bounds().center());
        const auto page = app().find<AutoplayOptions>();
        ASSERT_TRUE(app().tap("tab_autoplay"));
        int frames = 0;
        bool switchedOn = false;
        for (; page->alpha < 1; ++frames) {
            app().tap(faceAt);
            // Collected over all frames, since a second tap could switch autoplay off again and
            // hide the first.
            switchedOn |= autoplay().isActivate;
            app().step();
        }
        EXPECT_GT(frames, 6);
        EXPECT_FALSE(switchedOn);

        // The same point works once the page is in, which shows that the earlier taps were aimed
        // correctly.
        app().tap(faceAt);
        EXPECT_TRUE(autoplay().isActivate);
    }
}

TEST_F(OptionsScreenTest, InputsTakeAnyNumberAndLoseTheKeyboardWithTheirPage) {
    enter(mobileLayout());
    open();
    press("tab_autoplay");
    press("autoplay_disabled");

    typeInto("stop_credit_below", "7");
    app().key(Key::Backspace);
    // Backspace empties the field, and an empty field counts as 0.
    EXPECT_EQ(autoplay().stop_if_credit_decreases, 0);

    typeInto("stop_credit_over", std::string(40, '9'));
    // Forty nines don't fit the type, so the value stops at its maximum instead of wrapping.
    EXPECT_EQ(autoplay().stop_if_credit_increases, std::numeric_limits<Credits>::max());

    typeInto("stop_win_over", "12");
    EXPECT_TRUE(app().runtime().textInput);
    // Leaves the page while the input still has the keyboard. The "3" typed afterwards must be
    // lost: the limit stays 12 and does not become 123.
    ui().topLevelWrapper->goToGame();
    app().run(0.3s);
    app().type("3");
    EXPECT_FALSE(app().runtime().textInput);
    EXPECT_EQ(autoplay().stop_if_single_win_more, 12);

    open();
    // The field shows the number that was kept, not the forty digits typed, and an emptied one
    // comes back blank rather than as "0".
    EXPECT_EQ(app().find<TextInputMobile>("stop_credit_over")->text(),
              std::to_string(std::numeric_limits<Credits>::max()));
    EXPECT_EQ(app().find<TextInputMobile>("stop_credit_below")->text(), "");
}

TEST_F(OptionsScreenTest, ACreditLimitBeyondTwoBillionIsKeptAsTyped) {
    enterWithMoney(mobileLayout(), 3'000'000'000);
    open();
    press("tab_autoplay");
    press("autoplay_disabled");
    // Cut to 32 bits, 5,000,000,000 would become 705,032,704. That is below the 3,000,000,000 at
    // hand, so autoplay would stop at once.
    typeInto("stop_credit_over", "5000000000");
    press("panel_back");

    ASSERT_TRUE(forceOutcome(app(), "NO PRIZE"));
    press("autoplay_start");
    app().run(10s);
    EXPECT_TRUE(autoplay().isStarted);
    // From 10 rounds, fewer than 9 left means that at least two have started, so autoplay went on
    // past the first.
    EXPECT_LT(autoplay().autoplay_rounds, 9);
}

TEST_F(OptionsScreenTest, DisplayOptionsActAtOnceAndSurviveARestart) {
    struct Case {
        const char *toggle, *button, *picture;
    };
    const Case cases[] = {{"show_lines_up", "lines_up", "preview_lines_up_n"},
                          {"show_bet_up", "bet_up", "preview_bet_up_n"},
                          {"show_double", "risk", "preview_risk_n"},
                          {"show_share", "share", "preview_share_result_unactive"}};
    enter(mobileLayout());
    // The width is kept as a number so that it can still be compared after the restart.
    const double bigSpin = ui().spinButton->width();
    open();
    press("tab_display");
    for (const Case& option : cases) {
        EXPECT_TRUE(app().find(option.button)->visible && app().isShown(option.picture)) << option.toggle;
        press(option.toggle);
        // Both must be gone: the game's own button and its picture in the preview.
        EXPECT_FALSE(app().find(option.button)->visible || app().isShown(option.picture)) << option.toggle;
    }
    press("small_buttons");
    EXPECT_LT(ui().spinButton->width(), bigSpin);
    press("panel_back");
    play("NO PRIZE");

    app().restart();
    ASSERT_TRUE(app().enterGame());
    EXPECT_LT(ui().spinButton->width(), bigSpin);
    // The switches are read without opening the page, so their state must come from what was
    // saved.
    EXPECT_TRUE(app().find<ToggleSwitchMobile>("small_buttons")->isOn());
    for (const Case& option : cases)
        EXPECT_FALSE(app().find(option.button)->visible ||
                     app().find<ToggleSwitchMobile>(option.toggle)->isOn());
    // The small size is applied once more as the page is built; the buttons it leaves work.
    play("NO PRIZE");
    EXPECT_TRUE(app().canTap("spin"));
    EXPECT_LT(ui().spinButton->width(), bigSpin);
}

} // namespace
} // namespace gw
