/*
 * Drives the app's shell from the splash through the launcher to the exit prompt, resizing,
 * deactivation and a restart. Every test but one builds a Harness, moves it on by steps or input
 * and reads the result from the node tree, the runtime or the sounds. The device test builds Main
 * directly on a VirtualRuntime so that it can choose the manufacturer string. The layout, scale
 * and device kind are static fields of FlashVarsData, so each is checked while the app that set it
 * still exists.
 */
#include "harness/Harness.h"
#include "platform/display/Clip.h"
#include "platform/widgets/Alert.h"
#include "utils/FlashVarsData.h"

#include <gmock/gmock.h>

namespace gw {
namespace {

using Vars = FlashVarsData;

TEST(Main, ChoosesTheLayoutFromTheScreenOnceTheSplashIsOver) {
    // Shape alone does not decide the layout: 800x600 is 4:3 like 1024x768 and still gets
    // UI_MOBILE, and one extra pixel of width is enough to leave UI_WEB. The mobile scale is the
    // height over 725, so 1080 gives about 1.49.
    const struct {
        int width, height, layout;
        double scale;
    } cases[] = {
        {1024, 768, Vars::UI_WEB, 1},
        {2048, 1536, Vars::UI_WEB, 2},
        {1025, 768, Vars::UI_MOBILE, 768.0 / 725},
        {800, 600, Vars::UI_MOBILE, 600.0 / 725},
        {1920, 1080, Vars::UI_MOBILE, 1080.0 / 725},
        {768, 1024, Vars::UI_MOBILE, 1024.0 / 725},
    };
    for (const auto& screen : cases) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        Harness app({.width = screen.width, .height = screen.height});
        app.run(0.5s);
        EXPECT_TRUE(app.isShown("splash"));
        EXPECT_EQ(Vars::scaleYState, 1);

        ASSERT_TRUE(app.enterLauncher());
        EXPECT_FALSE(app.find("splash"));
        EXPECT_EQ(Vars::currentUIType, screen.layout);
        EXPECT_DOUBLE_EQ(Vars::scaleYState, screen.scale);
    }
}

TEST(Main, StartsOnTheStepThatShowsTheSplashsLastFrame) {
    Harness app;
    const auto splash = app.find<Clip>("splash");
    ASSERT_TRUE(splash);
    const int last = splash->frameCount() - 1;
    ASSERT_GT(last, 0);
    while (app.find("splash")) {
        // Checked before every step, so the splash has to leave the tree in the same step in which
        // its clip reaches the last frame.
        ASSERT_LT(splash->frame(), last) << "the last frame shows, and the shell is still to come";
        ASSERT_LT(app.elapsed(), 60s);
        app.step();
    }
    EXPECT_EQ(splash->frame(), last);
    EXPECT_TRUE(app.enterLauncher());
}

TEST(Main, ReadsTheDeviceKindFromTheManufacturer) {
    // A string that names both systems counts as iOS, and one that names neither falls back to
    // OS_WEB.
    const std::pair<const char*, int> cases[] = {
        {"Some Android phone", Vars::OS_ANDROID}, {"Android iOS", Vars::OS_IOS}, {"Linux", Vars::OS_WEB}};
    for (const auto& [manufacturer, kind] : cases) {
        VirtualRuntime runtime({.manufacturer = manufacturer});
        Main app(runtime);
        runtime.advance(app.stage(), 300);
        EXPECT_EQ(Vars::currentOS, kind) << manufacturer;
        EXPECT_EQ(Vars::dataObject.at("debug"), "0");
        EXPECT_EQ(runtime.handleLostContext, kind != Vars::OS_IOS);
    }
}

// On every device, iOS included, whose launcher has no exit button.
TEST(Main, BackAsksOnceBeforeItExits) {
    for (const Device device : {Device::Desktop, Device::Android, Device::Ios}) {
        SCOPED_TRACE(static_cast<int>(device));
        Harness app({.device = device});
        ASSERT_TRUE(app.enterLauncher());
        app.key(Key::Back);
        app.key(Key::Back);
        EXPECT_EQ(app.findAll<Alert>().size(), 1U);
        EXPECT_TRUE(app.showsText("Are you sure you want to exit?"));
        EXPECT_FALSE(app.tap("play"));

        ASSERT_TRUE(app.tap("No"));
        EXPECT_FALSE(app.runtime().exited);
        app.key(Key::Back);
        ASSERT_TRUE(app.tap("Yes"));
        EXPECT_TRUE(app.runtime().exited);
    }
}

TEST(Main, FitsTheStageIntoTheTopLeftOfTheWindowAndKeepsItWhenTheWindowIsEmpty) {
    Harness app;
    ASSERT_TRUE(app.enterLauncher());
    Point touched;
    const Owner listener;
    app.stage().touched.connect(listener, [&](const Touch& touch) { touched = touch.position; });

    app.stage().resize(640, 720);
    // The window shows the stage at half size, so 320,180 maps to 640,360. No margin is
    // subtracted: centring the picture vertically would shift y.
    app.hover({320, 180});
    EXPECT_EQ(touched, Point(640, 360));

    app.stage().resize(0, 720);
    // The factor of a half survives the zero width: 10,20 still maps to 20,40.
    app.hover({10, 20});
    EXPECT_EQ(touched, Point(20, 40));
    EXPECT_THAT(app.logged("viewport"), testing::SizeIs(1));
}

TEST(Main, StandsStillWhileInactive) {
    Harness app;
    ASSERT_TRUE(app.enterLauncher());
    bool due = false;
    app.stage().root().after(1s, [&] { due = true; });

    app.deactivate();
    app.run(5s);
    EXPECT_FALSE(due);
    EXPECT_TRUE(app.sounds().paused());

    app.activate();
    // The timer needs its full second after activation, because the five inactive seconds do not
    // count towards it.
    app.run(1s);
    EXPECT_TRUE(due);
    EXPECT_FALSE(app.sounds().paused());
}

TEST(Main, LeavesNothingBehindAndStartsAgain) {
    {
        Harness app({.device = Device::Android});
        ASSERT_TRUE(app.enterGame());
        app.key(Key::Back);
        app.restart();
        ASSERT_TRUE(app.enterGame());
        app.key(Key::Back);
        EXPECT_TRUE(app.canTap("Yes"));
    }
    // The counts are read after the inner block, once the harness and everything it owns have been
    // destroyed.
    EXPECT_EQ(Stage::liveNodes(), 0U);
    EXPECT_EQ(TexturePage::liveCount(), 0U);
}

} // namespace
} // namespace gw
