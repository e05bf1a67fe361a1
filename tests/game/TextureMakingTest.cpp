// While the copying thread makes a texture, the driver holds the textures of every context, and the window's
// draws wait. A frame in which many are made stalls a real window, however little the game itself does.
#include "Assets.h"
#include "harness/Harness.h"
#include "harness/Play.h"
#include "objects/game/minigames/lovegame/LoveGame.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlRenderer.h"
#include "utils/ProgressBar.h"

#include <gmock/gmock.h>

namespace gw {
namespace {

struct Loading {
    const char* name;
    /// Leads the app to the moment at which the loading begins.
    bool (*begin)(Harness& app);
    bool (*loaded)(Harness& app);
};

void PrintTo(const Loading& loading, std::ostream* out) {
    *out << loading.name;
}

bool pressPlay(Harness& app) {
    return app.enterLauncher() && app.tap("play");
}

bool gameBuilt(Harness& app) {
    const auto bar = app.find<ProgressBar>();
    return !bar || bar->ratio() == 1;
}

bool startLoveBonus(Harness& app) {
    return app.enterGame() && spinFor(app, "BONUS WILD") &&
           app.runUntil([&] { return app.find<LoveGame>() != nullptr; }, 120s);
}

bool boxesDealt(Harness& app) {
    return app.find("love_box") != nullptr;
}

class TextureMaking : public testing::TestWithParam<Loading> {};

TEST_P(TextureMaking, NoFrameMakesMoreThanOneTextureOfWhatIsLoadedInSteps) {
    Harness app({.device = Device::Android, .debug = true, .rendering = Rendering::Offscreen});
    ASSERT_TRUE(GetParam().begin(app));
    ASSERT_TRUE(app.runtime().glRenderer()->uploadsOnAThread());

    const std::size_t before = GlTexture::madeCount();
    std::size_t most = 0;
    for (int frame = 0; !GetParam().loaded(app); ++frame) {
        ASSERT_LT(frame, 3600);
        const std::size_t made = GlTexture::madeCount();
        app.step();
        most = std::max(most, GlTexture::madeCount() - made);
    }
    // The loading view waits for an atlas and a font, the love bonus for five atlases.
    EXPECT_GE(GlTexture::madeCount() - before, 2U);
    EXPECT_LE(most, 1U);
}

// The launcher's pages and the loading view's background are decoded while the splash plays. Uploaded by
// the first frame that shows them, they took it as long again as the frame itself.
TEST(TextureMaking, WhatIsDecodedAheadIsUploadedByTheFramesBeforeTheOneThatShowsIt) {
    constexpr int kLauncherFrames = 30;
    Harness app({.device = Device::Android, .rendering = Rendering::Offscreen});
    ASSERT_TRUE(app.enterLauncher());
    const auto background = Assets::getAtlasBGH().getTexture("background_horizontal").page;
    ASSERT_TRUE(background && background->decoded.valid());
    background->decoded.wait();
    for (int frame = 0; frame < kLauncherFrames; ++frame) {
        app.step();
        app.stage().draw();
    }
    EXPECT_TRUE(background->uploaded);

    ASSERT_TRUE(app.tap("play"));
    app.step();
    ASSERT_TRUE(app.isShown("background_horizontal"));
    std::vector<const TexturePage*> notUp;
    for (const Batch& batch : app.stage().drawList().batches)
        if (batch.state.page && !batch.state.page->uploaded)
            notUp.push_back(batch.state.page);
    EXPECT_THAT(notUp, testing::IsEmpty()) << "pages that the loading view's first frame would upload";
}

// A software driver compiles a shader the first time that it draws in a state, and the copying thread's
// context takes milliseconds to make. Left to the frame that pressed Play, they took it past twice the
// others'.
TEST(TextureMaking, TheCopyingContextAndEveryStateOfTheProgramsAreReadyBeforeTheLauncherShows) {
    Harness app({.device = Device::Android, .debug = true, .rendering = Rendering::Offscreen});
    ASSERT_TRUE(app.enterLauncher());
    GlRenderer& renderer = *app.runtime().glRenderer();
    EXPECT_TRUE(renderer.uploadsOnAThread());

    const int before = renderer.firstDrawsInAState();
    app.aroundStep = [&app](const Callback& takeStep) {
        takeStep();
        app.stage().draw();
    };
    // Play, the loading view, the game fading in, a spin, and the love bonus to its end.
    ASSERT_TRUE(app.enterGame());
    ASSERT_TRUE(spinFor(app, "BONUS WILD"));
    ASSERT_TRUE(app.runUntil([&] { return app.find<LoveGame>() != nullptr; }, 120s));
    ASSERT_TRUE(playToRest(app));
    EXPECT_EQ(renderer.firstDrawsInAState(), before);
}

INSTANTIATE_TEST_SUITE_P(Openings, TextureMaking,
                         testing::Values(Loading{"LoadingView", pressPlay, gameBuilt},
                                         Loading{"LoveBonus", startLoveBonus, boxesDealt}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace gw
