/*
 * Checks how atlases get from packed files to drawable textures, and how missing or malformed
 * input is met. The queue tests follow an atlas from request through stepwise loading to being
 * taken, dropped or destroyed with its queue, and count live pages to show that nothing stays
 * behind. Loading moves on as the fixture advances steps. Drawn results are compared with those of
 * an atlas loaded whole.
 */
#include "display/StageFixture.h"

#include "platform/display/AssetQueue.h"
#include "platform/display/Image.h"
#include "platform/display/ParticleEmitter.h"
#include "platform/display/TextField.h"
#include "platform/render/GlRenderer.h"

namespace gw {
namespace {

using AssetTest = StageFixture;
using testing::ElementsAre;

TEST_F(AssetTest, TheQueueLoadsAnAtlasAStepAndAPictureKeepsItsPage) {
    const std::size_t pagesBefore = TexturePage::liveCount();
    std::vector<double> shares;
    auto queue = std::make_unique<AssetQueue>();
    queue->enqueue("kit");
    queue->enqueue("effects");
    queue->load([&](double share) { shares.push_back(share); });
    advance(1);
    EXPECT_EQ(queue->atlas("effects"), nullptr);
    advance(5);

    // Progress is weighed by packed size: with sizes 30 and 10 the shares would be 0.75 and 1.
    const auto kit = static_cast<double>(Atlas::packedSize("kit"));
    EXPECT_THAT(shares, ElementsAre(kit / (kit + static_cast<double>(Atlas::packedSize("effects"))), 1));
    EXPECT_THAT(queue->getTextures("button_"),
                ElementsAre(queue->getTexture("button_down"), queue->getTexture("button_up")));
    Texture panel = queue->getTexture("panel");
    EXPECT_EQ(panel.width, 192);

    // The panel alone now holds the kit's page; the effects' pages go with the queue.
    queue.reset();
    EXPECT_EQ(TexturePage::liveCount(), pagesBefore + 1);
    panel = {};
    EXPECT_EQ(TexturePage::liveCount(), pagesBefore);
}

/// With a renderer and without one.
class AheadTest : public StageFixture, public testing::WithParamInterface<Rendering> {
protected:
    AheadTest() : StageFixture(GetParam()) {}

    /// Small enough that the kit takes many frames.
    static constexpr std::size_t kBytesAFrame = std::size_t{32} << 10;

    // Without a renderer there is no upload to wait for, so the end of streaming is enough.
    static bool up(const Texture& picture) {
        return !picture.page->streaming && (!Runtime::current().renderer() || picture.page->uploaded);
    }
    /// Steps until it is loaded; how many it took.
    int loadedAfter(const AssetQueue& queue, const char* name) {
        // The cap of 200 turns a load that never ends into a failed check in the caller, not a
        // hang; 0 means it was loaded already.
        int steps = 0;
        for (; steps < 200 && !queue.atlas(name); ++steps)
            advance(1);
        return steps;
    }
};

TEST_P(AheadTest, WhatIsLoadedAheadIsUpBeforeItIsAskedForAndWhatIsAskedForSoonerComesWhole) {
    AssetQueue queue(kBytesAFrame);
    for (const char* name : {"kit", "effects", "kit"})
        queue.loadAhead(name);
    EXPECT_EQ(queue.atlas("kit"), nullptr);
    advance(1);
    // At 32 KiB a frame the renderer needs more than one step; without one the kit may be there
    // already, so nothing is claimed.
    if (runtime.renderer()) {
        EXPECT_EQ(queue.atlas("kit"), nullptr);
    }

    // The effects wait behind the kit, and come up whole when they are asked for.
    std::optional<Atlas> effects = queue.take("effects");
    ASSERT_TRUE(effects);
    const Frames early = effects->getTextures("");
    // Needed because all_of is true of an empty range.
    ASSERT_FALSE(early.empty());
    EXPECT_TRUE(std::ranges::all_of(early, up));
    const Atlas whole("effects");
    const auto shot = [&](const Texture& picture) {
        root.releaseChildren();
        root.add<Image>(picture);
        advance(1);
        return stage.drawToBitmap().rgba;
    };
    if (runtime.renderer()) {
        EXPECT_EQ(shot(early.front()), shot(whole.getTextures("").front()));
    }

    const int steps = loadedAfter(queue, "kit");
    ASSERT_NE(queue.atlas("kit"), nullptr);
    EXPECT_TRUE(up(queue.atlas("kit")->getTexture("panel")));
    // In parts, on frames that it does not hold up.
    if (runtime.renderer()) {
        EXPECT_GT(steps, 4);
    }
    std::optional<Atlas> kit = queue.take("kit");
    ASSERT_TRUE(kit);
    EXPECT_EQ(kit->getTexture("panel").width, 192);
    EXPECT_EQ(queue.atlas("kit"), nullptr);
    // The kit was requested twice, yet one take uses it up: the second request made no second
    // copy.
    EXPECT_FALSE(queue.take("kit"));
    EXPECT_FALSE(queue.take("effects"));
}

TEST_P(AheadTest, DroppedOnItsWayAnAtlasLeavesNothingBehindAndCanComeAgain) {
    const std::size_t pagesBefore = TexturePage::liveCount();
    auto queue = std::make_unique<AssetQueue>(kBytesAFrame);
    queue->loadAhead("kit");
    queue->loadAhead("effects");
    advance(2);
    // The pages must be gone at once, before another step; the three steps after that would show a
    // late decoding bringing one back.
    queue->drop("kit");
    queue->drop("effects");
    EXPECT_EQ(TexturePage::liveCount(), pagesBefore);
    advance(3);
    EXPECT_FALSE(queue->take("kit"));

    queue->loadAhead("kit");
    loadedAfter(*queue, "kit");
    ASSERT_NE(queue->atlas("kit"), nullptr);
    queue->loadAhead("effects");
    advance(1);
    // Gone with its queue, half loaded, while its decoding goes on.
    queue.reset();
    advance(2);
    EXPECT_EQ(TexturePage::liveCount(), pagesBefore);
}

INSTANTIATE_TEST_SUITE_P(Renderings, AheadTest, testing::Values(Rendering::Off, Rendering::Offscreen),
                         [](const auto& test) { return test.param == Rendering::Off ? "Off" : "Offscreen"; });

class DrawnAssetTest : public StageFixture {
protected:
    DrawnAssetTest() : StageFixture(Rendering::Offscreen) {}

    std::vector<std::uint8_t> shot(const Texture& picture) {
        root.releaseChildren();
        root.add<Image>(picture);
        advance(1);
        return stage.drawToBitmap().rgba;
    }
};

TEST_F(DrawnAssetTest, AnAtlasDecodedBeforeThereIsARendererDrawsTheSameAndAgainAfterALostContext) {
    const Atlas plain("kit");
    const std::vector<std::uint8_t> expected = shot(plain.getTexture("panel"));
    // If the shot were blank, pictures that draw nothing would match it, so some byte must differ
    // from zero.
    ASSERT_NE(std::ranges::count(expected, 0), static_cast<std::ptrdiff_t>(expected.size()));

    const Atlas early("kit", Atlas::decodeEarly("kit"));
    const Texture panel = early.getTexture("panel");
    EXPECT_EQ(shot(panel), expected);
    // Decoded again, its first texels having been handed over.
    runtime.glRenderer()->reset();
    EXPECT_EQ(shot(panel), expected);

    EXPECT_FALSE(Atlas::decodeEarly("nowhere").valid());
    // A decoding that is not valid must not spoil the atlas, which then comes out as if none had
    // been handed in.
    EXPECT_EQ(shot(Atlas("kit", Atlas::decodeEarly("nowhere")).getTexture("panel")), expected);
}

TEST_F(AssetTest, WhatIsMissingIsLoggedAndDrawsNothing) {
    const Atlas atlas("nowhere");
    EXPECT_FALSE(atlas.getTexture("cat"));
    EXPECT_TRUE(atlas.getTextures("dog_").empty());
    root.add<TextField>(100, 20, "text", "nofont", 20);
    root.add<ParticleEmitter>("nothing", atlas)->start();
    advance(2);
    EXPECT_TRUE(stage.drawList().batches.empty());
    // One line for each thing missing, in the order of the calls; the two steps add no repeats.
    EXPECT_THAT(logged, ElementsAre("missing file nowhere.xml", "missing picture cat", "missing picture dog_",
                                    "missing file fonts/nofont.xml", "missing file particles/nothing.xml"));
}

TEST(XmlTest, ReadsValuesAndRefusesBrokenOrBottomlessDocuments) {
    const auto root =
        XmlElement::parse(R"(<a n="-1.5" c="0xFF8000" bad="12px" no="nan"><b>x &amp; <![CDATA[y]]></b></a>)");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->number("n"), -1.5);
    EXPECT_EQ(root->number("c"), 0xFF8000);
    // 12px, nan and a missing attribute each give the fallback, so a half-read 12 does not get
    // through.
    for (const char* key : {"bad", "no", "absent"})
        EXPECT_EQ(root->number(key, 7), 7) << key;
    EXPECT_EQ(root->child("b").text, "x & y");
    // A missing child is an element with an empty name, so lookups can be chained without a check.
    EXPECT_EQ(root->child("z").child("z").name, "");

    // 100,000 opening tags and then as many closing ones: well formed, so it is refused for its
    // depth alone.
    std::string deep;
    for (const char* tag : {"<a>", "</a>"})
        for (int i = 0; i < 100'000; ++i)
            deep += tag;
    for (const std::string& document : {deep, std::string(), std::string("<a><b></a>"), std::string("words")})
        EXPECT_FALSE(XmlElement::parse(document));
}

} // namespace
} // namespace gw
