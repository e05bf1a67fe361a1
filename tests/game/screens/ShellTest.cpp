/*
 * Checks what surrounds the reels: the loading view, screen and page changes, the sliding panel,
 * the menu, the swipe hint, the exit prompt and the desktop bar. The LoadingView cases start at
 * the launcher with a Harness of their own, because they watch the game appear; the ShellTest
 * cases call the fixture's enter() unless something must be set up before the game opens. Several
 * cases start a second change while the first still runs, so their frame counts and run times are
 * tied to the lengths of the animations. Results are read from positions, alpha and touchable
 * flags, from the money and from whether the game is at rest.
 */
#include "BaseGame.h"
#include "filestorage/SaveController.h"
#include "platform/widgets/Alert.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/ThemedButton.h"
#include "screens/Game.h"
#include "screens/GameMobile.h"
#include "screens/HelpScreen.h"
#include "screens/RootScreen.h"
#include "screens/StatScreen.h"
#include "screens/mobile/SelectGamesScreen.h"
#include "screens/prototype/ScreenHolderForMobileBase.h"
#include "sounds/SoundController.h"
#include "ui/controls/UISlider.h"
#include "ui/mobile/LockGame.h"
#include "utils/ProgressBar.h"

namespace gw {
namespace {

using Shell = ScreenHolderForMobileBase;
using ShellTest = BaseGame;

TEST(LoadingView, FillsItsBarBeforeTheGameIsBuilt) {
    Harness app;
    ASSERT_TRUE(app.enterLauncher());
    ASSERT_TRUE(app.tap("play"));
    // An impatient second tap; whether it lands does not matter, but it must not build a second
    // game, which the count of GameMobile at the end checks.
    app.tap("play");
    // The bar is found by position, as the second child of the host's last child, so a change to
    // the order of children there breaks this line. Keeping the handle allows its state to be read
    // after the view has let it go.
    const auto bar = app.find<GameMobile>()->children().back()->children().at(1);
    const auto& progress = dynamic_cast<ProgressBar&>(*bar);
    ASSERT_TRUE(app.runUntil([&] { return progress.ratio() > 0; }));
    EXPECT_LT(progress.ratio(), 1);
    ASSERT_TRUE(app.runUntil([&] { return bar->released(); }));
    EXPECT_EQ(progress.ratio(), 1);

    app.run(2s);
    EXPECT_EQ(app.findAll<GameMobile>().size(), 1U);
    EXPECT_TRUE(app.canTap("spin"));
}

// Taps where Spin will stand, and the space key, in the second before the game shows.
TEST(LoadingView, TheGameTakesNoTouchOrKeyUntilItHasFadedIn) {
    Harness app(largeLayout());
    ASSERT_TRUE(app.enterLauncher());
    ASSERT_TRUE(app.tap("play"));
    ASSERT_TRUE(app.runUntil([&] { return app.find<Game>() != nullptr; }));
    // The button exists as soon as the Game does, though the game is still fading in, so its place
    // can be worked out beforehand.
    const Node& spin = *UIController::getInstance().spinButton;
    const Point spinAt = spin.toStage(spin.bounds().center());
    const double money = MathController::getInstance().credit_GetMoney();
    int frames = 0;
    for (; app.find<Game>()->alpha < 1; ++frames) {
        app.tap(spinAt);
        app.key(Key::Space);
        app.step();
    }
    // Shows that the taps and keys really fell into the fade. Had the game been opaque at once,
    // the loop would not have run and the two checks below would prove nothing.
    EXPECT_GT(frames, 60);
    EXPECT_TRUE(Controller::getInstance().isAtRest());
    EXPECT_EQ(MathController::getInstance().credit_GetMoney(), money);

    // The same point now starts a spin, so the earlier taps were aimed right and were held back by
    // the fade alone.
    app.tap(spinAt);
    EXPECT_FALSE(Controller::getInstance().isAtRest());
}

TEST(LoadingView, BuildsTheGameWithTheAtlasesAtTheirOwnScale) {
    Harness app;
    ASSERT_TRUE(app.enterLauncher());
    // Plants a scale of 0.5 in the shared Model, which loading has to set back to 1 by the time
    // the Game exists.
    Model::getInstance().assetsScaleFactor = 0.5;
    ASSERT_TRUE(app.tap("play"));
    ASSERT_TRUE(app.runUntil([&] { return app.find<Game>() != nullptr; }));
    EXPECT_EQ(Model::getInstance().assetsScaleFactor, 1);
}

TEST(LoadingView, StartsLoadingAtOnceAndItsBarMovesOnEveryFrame) {
    // Drawn, so that the atlases are decoded and uploaded in steps as on a device.
    Harness app({.device = Device::Android, .rendering = Rendering::Offscreen});
    ASSERT_TRUE(app.enterLauncher());
    ASSERT_TRUE(app.tap("play"));
    const auto bar = app.find<GameMobile>()->children().back()->children().at(1);
    const auto& progress = dynamic_cast<ProgressBar&>(*bar);
    std::vector<double> ratios;
    // The limit of 1000 steps ends the loop if the bar stalls, and the assertion after it then
    // fails instead of the test hanging.
    while (progress.ratio() < 1 && ratios.size() < 1000) {
        app.step(1);
        ratios.push_back(progress.ratio());
    }
    ASSERT_EQ(ratios.back(), 1);
    // From the first step on, and a little in each: no atlas is loaded in one.
    EXPECT_GT(ratios.front(), 0);
    EXPECT_GT(ratios.size(), 20U);
    // Looks for a first neighbour pair in which the later value is not larger. The run 0.1, 0.2,
    // 0.2 would be caught at its second value; reaching the end means that the bar grew on every
    // frame.
    EXPECT_TRUE(std::ranges::adjacent_find(ratios, std::greater_equal<>()) == ratios.end());
    ASSERT_TRUE(app.runUntil([&] { return app.canTap("spin"); }));
}

TEST_F(ShellTest, OfTwoOverlappingScreenChangesTheLaterWins) {
    enter(mobileLayout());
    const auto host = app().find<GameMobile>();
    const auto launcher = app().find<SelectGamesScreen>();
    // The second change comes in the same frame, one frame later, or well into the first. Each
    // round ends with the game on show, which is where the next one has to start.
    for (const int gap : {0, 1, 11}) {
        host->actScreenCh->changeScreen(ScreenBaseVO::ID_START_GAME, ScreenChanger::ANIM_TO_RIGHT);
        app().step(gap);
        host->actScreenCh->changeScreen(ScreenBaseVO::ID_GAME_MAIN, ScreenChanger::ANIM_TO_LEFT);
        app().run(0.5s);
        EXPECT_TRUE(host->touchable && host->alpha == 1 && host->x == 0);
        EXPECT_TRUE(!launcher->touchable && launcher->alpha == 0);
    }
}

TEST_F(ShellTest, OfTwoPagesAskedForInTurnTheLaterShowsAndTakesTouchesOnceItIsIn) {
    enter(mobileLayout());
    const auto panel = app().find<RootScreen>();
    const auto help = app().find<HelpScreen>();
    const auto statistics = app().find<StatScreen>();
    // During the first page's fade-out, and during the second's fade-in.
    for (const int gap : {0, 3, 9}) {
        // From the second round on, help is already showing, so the page that fades out here is
        // the one that is asked for again right after.
        panel->loadScreen(RootScreen::STATS_SCR);
        app().step(gap);
        panel->loadScreen(RootScreen::HELP_SCR);
        app().run(0.15s);
        // Still on its way in after 0.15 s, so it must not take touches yet; 0.2 s later it is
        // opaque and does.
        EXPECT_FALSE(help->touchable) << gap;
        app().run(0.2s);
        EXPECT_TRUE(help->touchable && help->alpha == 1) << gap;
        EXPECT_TRUE(!statistics->touchable && statistics->alpha == 0) << gap;
    }
}

// Back, and then a tap on Spin's place on every frame in which the panel still covers it.
TEST_F(ShellTest, ThePanelOnItsWayOutKeepsTapsFromTheGameBeneathIt) {
    for (const HarnessOptions& options : {mobileLayout(Device::Android), largeLayout(Device::Ios)}) {
        enter(options);
        ASSERT_TRUE(chooseFromMenu(app(), "menu_settings"));
        const auto panel = app().find<RootScreen>();
        const Node& spin = *ui().spinButton;
        const Point spinAt = spin.toStage(spin.bounds().center());
        const double money = math().credit_GetMoney();
        ASSERT_TRUE(app().tap("panel_back"));
        int frames = 0;
        // The panel leaves to the right, and as long as its left edge has not passed the middle of
        // Spin it still covers that point. Each frame of this stretch gets a tap.
        for (; visibleArea(*panel).x <= spinAt.x; ++frames) {
            app().tap(spinAt);
            app().step();
        }
        // Guards against a loop that ends at once and so would test nothing.
        EXPECT_GT(frames, 5);
        EXPECT_TRUE(atRest());
        EXPECT_EQ(math().credit_GetMoney(), money);

        app().run(0.2s);
        app().tap(spinAt);
        EXPECT_FALSE(atRest());
    }
}

TEST_F(ShellTest, ATouchAboveTheOpenMenuOnlyClosesIt) {
    enter(mobileLayout());
    // Worked out before the menu opens, because the open menu shifts the main layer and the button
    // with it.
    const Point spin = *touchPointOf(*ui().spinButton);
    ASSERT_TRUE(app().tap("allsettings"));
    app().tap(spin);
    app().run(0.3s);
    EXPECT_FALSE(Shell::isMenuShowed);
    // The layer is back in place and the game is at rest: the tap was used up by closing the menu
    // and did not reach Spin.
    EXPECT_EQ(Shell::mainLayer->y, 0);
    EXPECT_TRUE(atRest());
}

TEST_F(ShellTest, APageChosenOverTheLauncherBringsTheGameHostIn) {
    enter(largeLayout(Device::Android));
    const Rect home = visibleArea(*ui().homeBtn);
    EXPECT_LE(home.y + home.height, visibleArea(*app().find("20_lines")).y)
        << "home is clear of the selector";
    play("K X 5");
    ASSERT_TRUE(chooseFromMenu(app(), "menu_info"));
    EXPECT_EQ(math().credit_GetWin(), 0) << "going home takes the win";
    // Both the host and the panel must have arrived at x 0; a page shown over a host left off
    // screen would fail here.
    EXPECT_EQ(visibleArea(*app().find<GameMobile>()).x, 0);
    EXPECT_EQ(app().find<RootScreen>()->x, 0);

    EXPECT_TRUE(app().isShown("arrow_swipe"));
    // The swipe hint locks the game while it shows and has to release it by itself within the
    // second.
    app().run(1s);
    EXPECT_FALSE(Shell::gameLock->isActive());
}

TEST_F(ShellTest, LeavingThroughTheExitPromptKeepsTheWinOnShow) {
    enter(mobileLayout());
    play("K X 5");
    ASSERT_GT(math().credit_GetWin(), 0);
    const double saved = SaveController::getInstance()->getMoneyFromSave();
    app().key(Key::Back);
    ASSERT_TRUE(app().tap("Yes"));
    EXPECT_TRUE(app().runtime().exited);
    EXPECT_GT(SaveController::getInstance()->getMoneyFromSave(), saved);
    // The win is still apart from the credit and is counted in units of the denomination, so it is
    // converted before it is added: a win of 40 at a selectedDenom of 0.5 adds 20 to the saved
    // money.
    EXPECT_EQ(SaveController::getInstance()->getMoneyFromSave(),
              math().credit_GetMoney() + static_cast<double>(math().credit_GetWin()) *
                                             Model::getInstance().mainGameObject.selectedDenom);
}

TEST_F(ShellTest, ASwipeHintDoesNotSwitchOffALaterSpinner) {
    enter(mobileLayout());
    Shell::gameLock->setActivity(true, LockGame::TYPE_H_SWIPE_RL);
    app().run(0.6s);
    // The hint's own ending is still due at this moment. If it survived the new call, it would
    // clear the lock during the next two seconds and take the spinner with it.
    Shell::gameLock->setActivity(true, LockGame::TYPE_LOADING);
    app().run(2s);
    EXPECT_TRUE(app().isShown("loader_round"));
    EXPECT_FALSE(app().canTap("spin"));
}

TEST_F(ShellTest, OnAVeryWideScreenTheButtonsFollowTheEdgesAndThePanelStaysOff) {
    // At a height of 725 the scale is 1, so stage and design units agree and the numbers below can
    // be read directly.
    enter({.device = Device::Android, .width = 3200, .height = 725});
    EXPECT_GE(app().find<RootScreen>()->x, 3200);
    // Spin hangs 20 units over the right edge: the game's right corner is 1024 + 1088 = 2112, the
    // game itself starts at 1088, and 2112 + 20 + 1088 = 3220.
    EXPECT_EQ(ui().spinButton->toStage({ui().spinButton->width(), 0}).x, 3220);
    EXPECT_EQ(ui().homeBtn->toStage({}).x, 0);
    EXPECT_TRUE(app().canTap("spin"));
    EXPECT_FALSE(app().find("demo"));
}

TEST_F(ShellTest, TheDesktopBarHasSoundFullScreenAndHelp) {
    enter(largeLayout());
    ASSERT_TRUE(app().hover(*ui().muteButton));
    app().run(0.5s);
    EXPECT_EQ(ui().volumeSlider->y, UISlider::kShownY);
    const Rect slider = visibleArea(*app().find("volume"));
    // A pull of 200 units goes past the top of the slider, and the volume stops at 1. The slider
    // counts from 0 to 100, the master volume from 0 to 1.
    app().drag(slider.center(), slider.center() - Point{0, 200});
    EXPECT_EQ(app().sounds().masterVolume(), 1);
    const auto thumb = app().find<Slider>("volume");
    ASSERT_TRUE(app().tap("sound"));
    EXPECT_EQ(app().sounds().masterVolume(), 0);
    EXPECT_EQ(thumb->value(), 0);
    EXPECT_EQ(SoundController::currentVolume, 1) << "muting keeps the volume";
    // The button goes by another name while muted; tapping it brings back the kept volume and the
    // thumb with it.
    ASSERT_TRUE(app().tap("sound_n_off"));
    EXPECT_EQ(app().sounds().masterVolume(), 1);
    EXPECT_EQ(thumb->value(), 100);
    // Moving the pointer away from the button sends the slider back to its parked place.
    app().hover({500, 300});
    app().run(0.5s);
    EXPECT_EQ(ui().volumeSlider->y, UISlider::kParkedY);

    ASSERT_TRUE(app().tap("full_screen"));
    EXPECT_TRUE(app().runtime().isFullScreen());

    app().key(Key::F1);
    app().run(0.3s);
    EXPECT_EQ(app().find<RootScreen>()->x, 0) << "with no server, the game's own pages";
}

TEST_F(ShellTest, ADesktopGameWorksTheKitByMouseUntilItGoes) {
    // The exit prompt as it first stands on the stage, before it pops, with the pointer over its No.
    const auto promptButton = [&] {
        app().key(Key::Back);
        const auto no = app().find<ThemedButton>("No");
        app().hover(no->toStage(no->bounds().center()));
        return no;
    };

    enter(mobileLayout(Device::Android));
    const auto phone = promptButton();
    EXPECT_FALSE(phone->hovered());
    const double fingerWidth = visibleArea(*phone).width;

    enter(mobileLayout(Device::Desktop));
    const auto desk = promptButton();
    EXPECT_TRUE(desk->hovered());
    // The desktop kit draws the prompt at three quarters of the size meant for fingers, with one
    // unit of tolerance.
    EXPECT_NEAR(visibleArea(*desk).width, 0.75 * fingerWidth, 1);
    // Closes this prompt, so that the next Back key opens a new one.
    ASSERT_TRUE(app().tap(*desk));

    // With the Game gone the mouse settings must go too: the next prompt ignores the hover and has
    // the finger size again, although the device is still a desktop.
    app().find<Game>()->release();
    const auto left = promptButton();
    EXPECT_FALSE(left->hovered());
    EXPECT_NEAR(visibleArea(*left).width, fingerWidth, 1);
}

TEST_F(ShellTest, DesktopHelpOpensOnTheContentServer) {
    HarnessOptions options = largeLayout();
    options.contentServer = "http://games.example";
    Harness app(options);
    // Has to be in place before the game is entered, which is why this case builds its own
    // Harness.
    app.runtime().http().answer("http://games.example/php/", "no time");
    ASSERT_TRUE(app.enterGame());
    ASSERT_TRUE(app.tap("help"));
    // Compares the whole list, so help must open this one address and no other.
    EXPECT_EQ(app.runtime().openedUrls,
              (std::vector<std::string>{"http://games.example/grottowhelm-help-page-1"}));
}

} // namespace

} // namespace gw
