/*
 * Drives the launcher through a Harness that each test builds for itself, so device, screen size
 * and saved state don't carry over between tests. Views are told apart by which named controls can
 * be tapped. The two tests on leaving the launcher tap its buttons on each frame of the transition
 * and then check that nothing came of it.
 */
#include "screens/Launcher.h"

#include "platform/widgets/Alert.h"
#include "platform/widgets/ScrollContainer.h"
#include "screens/Disclaimer.h"
#include "screens/Game.h"
#include "screens/mobile/SelectGamesScreen.h"

namespace gw {
namespace {

using testing::ElementsAre;

// Names come back in the order of this list, not of their place on screen, so the expectations
// below must keep that order.
std::vector<std::string> reachable(Harness& app) {
    std::vector<std::string> names;
    for (const char* name : {"play", "back", "terms", "more_games", "buy_coins", "coin.pack_1", "exit"})
        if (app.canTap(name))
            names.emplace_back(name);
    return names;
}

TEST(Launcher, EachViewOffersItsOwnControlsAndBackAlwaysLeadsToTheStart) {
    Harness app({.device = Device::Android});
    ASSERT_TRUE(app.enterLauncher());
    const auto press = [&](const char* name) {
        EXPECT_TRUE(app.tap(name)) << name;
        // The wait lets the new view settle before its controls are read.
        app.run(1s);
        return reachable(app);
    };
    const auto start = ElementsAre("play", "terms", "more_games", "buy_coins", "exit");
    EXPECT_THAT(reachable(app), start);

    EXPECT_THAT(press("buy_coins"), ElementsAre("back", "terms", "coin.pack_1", "exit"));
    EXPECT_TRUE(app.isShown("coin_total"));
    EXPECT_THAT(press("terms"), ElementsAre("back", "exit"));
    EXPECT_TRUE(app.showsText("DISCLAIMER"));
    EXPECT_FALSE(app.isShown("coin_total"));
    // Terms was opened from the coin view, yet back leads to the start view and not one step back.
    EXPECT_THAT(press("back"), start);
    EXPECT_THAT(press("more_games"), ElementsAre("back", "exit"));
    EXPECT_THAT(press("back"), start);

    EXPECT_THAT(app.runtime().http().requests, testing::IsEmpty()) << "the embedded server answers";
    EXPECT_FALSE(Alert::anyOpen());
    press("exit");
    EXPECT_TRUE(app.showsText("Are you sure you want to exit?"));
}

TEST(Launcher, OnlyAndroidHasPacksOnlyPhonesABannerAndIosNoExit) {
    for (const Device device : {Device::Desktop, Device::Android, Device::Ios}) {
        Harness app({.device = device});
        ASSERT_TRUE(tapWhenReady(app, "buy_coins"));
        app.run(2s);
        EXPECT_EQ(app.canTap("coin.pack_1"), device == Device::Android);
        EXPECT_EQ(app.isShown("banner"), device != Device::Desktop);
        EXPECT_EQ(app.find("exit") == nullptr, device == Device::Ios);
        // Whichever button is rightmost must touch the edge of the 1280-unit stage: exit, or terms
        // on iOS, where exit is missing.
        EXPECT_NEAR(visibleArea(*app.find(device == Device::Ios ? "terms" : "exit")).right(), 1280, 0.01);
    }
}

TEST(Launcher, TheBannerKeepsClearOfTheButtonsAndGoesForGoodOnceTheGameHasLoaded) {
    for (const Point screen : {Point{1024, 768}, Point{1280, 1024}, Point{2400, 1080}}) {
        Harness app({.device = Device::Android, .width = int(screen.x), .height = int(screen.y)});
        ASSERT_TRUE(app.enterLauncher());
        app.run(1s);
        const Rect banner = visibleArea(*app.find("banner"));
        // The limit grows with the screen's height: 420 at 768, 560 at 1024 and about 590.6 at
        // 1080. The 0.01 absorbs rounding.
        EXPECT_GE(banner.x + 0.01, 420 * screen.y / 768);
        EXPECT_LT(banner.right(), visibleArea(*app.find("terms")).x);

        ASSERT_TRUE(app.tap("play"));
        ASSERT_TRUE(app.runUntil([&] { return !app.isShown("banner"); }));
        EXPECT_NE(app.find<Game>(), nullptr);
        app.run(2s);
        ASSERT_TRUE(chooseFromMenu(app, "menu_home"));
        // Here the banner must be gone from the tree altogether, whereas the wait above was
        // content with it not being shown.
        EXPECT_EQ(app.find("banner"), nullptr);
    }
}

// The bonus is due; after Play its button's place is tapped on every frame of the cross-fade.
TEST(Launcher, TakesNoTapWhileItFadesOutBeforeTheFirstGame) {
    Harness app({.device = Device::Android});
    ASSERT_TRUE(app.enterLauncher());
    app.restart(3h);
    ASSERT_TRUE(app.enterLauncher());
    ASSERT_TRUE(app.runUntil([&] { return app.canTap("getbonus"); }));
    // Taken before Play, because the taps below go to a point and must land there even when the
    // button no longer accepts them.
    const Point bonusAt = *touchPointOf(*app.find("getbonus"));
    const auto launcher = app.find<SelectGamesScreen>();
    ASSERT_TRUE(app.tap("play"));
    int frames = 0;
    for (; launcher->alpha > 0; ++frames) {
        // Tapping before stepping covers the very first frame after Play as well.
        app.tap(bonusAt);
        app.step();
    }
    // Guards against a fade that ends at once, which would leave the loop with next to nothing
    // tested.
    EXPECT_GT(frames, 10);
    // A bonus taken during the fade would raise the total on display or the one in the save.
    EXPECT_EQ(coinTotal(app), "1500");
    EXPECT_EQ(savedMoney(), 1500);
}

// The launcher slides away to the game, and each of its buttons is tapped where it stands on every frame of
// the slide: after Play, and after a page chosen from the menu over it, also midway through its slide in.
TEST(Launcher, TakesNoTapWhileItSlidesAwayToTheGame) {
    const std::vector<std::string> start{"play", "terms", "more_games", "buy_coins", "exit"};
    const auto homeThenPlay = [&](Harness& app) {
        ASSERT_TRUE(chooseFromMenu(app, "menu_home"));
        ASSERT_EQ(reachable(app), start);
        ASSERT_TRUE(app.tap("play"));
    };
    // The large layout's home button leaves the menu open over the launcher.
    const auto homeThenPage = [](bool midway) {
        // Captures by copy, since the returned function runs after homeThenPage has ended and its
        // parameter is gone.
        return [=](Harness& app) {
            ASSERT_TRUE(app.tap("home"));
            app.step(midway ? 4 : 30);
            // A negative x means the launcher is still on its way in: expected after 4 frames, no
            // longer after 30.
            EXPECT_EQ(app.find<SelectGamesScreen>()->x < 0, midway);
            ASSERT_TRUE(app.tap("menu_settings"));
        };
    };
    const struct {
        const char* how;
        HarnessOptions options;
        std::function<void(Harness&)> leave;
    } ways[] = {
        {"Play", mobileLayout(), homeThenPlay},
        {"Play, large layout", largeLayout(Device::Android), homeThenPlay},
        {"a page", largeLayout(Device::Android), homeThenPage(false)},
        {"a page within the slide home", largeLayout(Device::Android), homeThenPage(true)},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        Harness app(way.options);
        ASSERT_TRUE(app.enterGame());
        // An ASSERT inside leave() ends just that function; this wrapper passes the failure on and
        // stops the test.
        ASSERT_NO_FATAL_FAILURE(way.leave(app));
        const auto launcher = app.find<SelectGamesScreen>();
        int frames = 0;
        for (; launcher->alpha > 0; ++frames) {
            for (const std::string& name : start) {
                // Read anew on each frame because the buttons move with the launcher. The area is
                // empty once a button has left the screen, and then there is nothing to tap.
                const Rect area = visibleArea(*app.find(name));
                EXPECT_FALSE(app.canTap(name)) << name << " on frame " << frames;
                if (!area.empty())
                    app.tap(area.center());
            }
            app.step();
        }
        EXPECT_GT(frames, 10);
        EXPECT_FALSE(Alert::anyOpen());
        // Closes the settings page in the two page cases. The result is ignored, as the Play cases
        // open no page.
        app.tap("panel_back");
        app.run(0.3s);
        EXPECT_TRUE(app.canTap("spin")) << "the game takes touches once it is in";

        EXPECT_TRUE(chooseFromMenu(app, "menu_home"));
        EXPECT_EQ(reachable(app), start) << "home opens on the start view";
    }
}

TEST(Launcher, EveryLineOfTheTermsFitsAtFullSizeAndTheLastCanBeScrolledTo) {
    Harness app;
    ASSERT_TRUE(tapWhenReady(app, "terms"));
    int lines = 0;
    forEachNode(*app.find<Disclaimer>(), [&](Node& node) {
        if (const auto* line = dynamic_cast<TextField*>(&node)) {
            ++lines;
            // A scale of 1 means the line was not shrunk to fit its width.
            EXPECT_EQ(line->fitScale(), 1) << line->text();
        }
    });
    EXPECT_EQ(lines, 27);
    EXPECT_FALSE(app.showsText("Grottowhelm Games"));
    // The pointer is 10 units from the right edge of the stage, so the wheel has to work out there
    // as well as over the text.
    app.wheel({1270, 360}, -50);
    EXPECT_TRUE(app.showsText("Grottowhelm Games"));
}

} // namespace
} // namespace gw
