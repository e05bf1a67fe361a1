#include "display/StageFixture.h"

#include "platform/display/AssetQueue.h"
#include "platform/display/ParticleEmitter.h"
#include "platform/display/TextField.h"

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

    const auto kit = static_cast<double>(Atlas::packedSize("kit"));
    EXPECT_THAT(shares, ElementsAre(kit / (kit + static_cast<double>(Atlas::packedSize("effects"))), 1));
    EXPECT_THAT(queue->getTextures("button_"),
                ElementsAre(queue->getTexture("button_down"), queue->getTexture("button_up")));
    Texture panel = queue->getTexture("panel");
    EXPECT_EQ(panel.width, 192);

    queue.reset();
    EXPECT_EQ(TexturePage::liveCount(), pagesBefore + 1);
    panel = {};
    EXPECT_EQ(TexturePage::liveCount(), pagesBefore);
}

TEST_F(AssetTest, WhatIsMissingIsLoggedAndDrawsNothing) {
    const Atlas atlas("nowhere");
    EXPECT_FALSE(atlas.getTexture("cat"));
    EXPECT_TRUE(atlas.getTextures("dog_").empty());
    root.add<TextField>(100, 20, "text", "nofont", 20);
    root.add<ParticleEmitter>("nothing", atlas)->start();
    advance(2);
    EXPECT_TRUE(stage.drawList().batches.empty());
    EXPECT_THAT(logged, ElementsAre("missing file nowhere.xml", "missing picture cat", "missing picture dog_",
                                    "missing file fonts/nofont.xml", "missing file particles/nothing.xml"));
}

TEST(XmlTest, ReadsValuesAndRefusesBrokenOrBottomlessDocuments) {
    const auto root =
        XmlElement::parse(R"(<a n="-1.5" c="0xFF8000" bad="12px" no="nan"><b>x &amp; <![CDATA[y]]></b></a>)");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->number("n"), -1.5);
    EXPECT_EQ(root->number("c"), 0xFF8000);
    for (const char* key : {"bad", "no", "absent"})
        EXPECT_EQ(root->number(key, 7), 7) << key;
    EXPECT_EQ(root->child("b").text, "x & y");
    EXPECT_EQ(root->child("z").child("z").name, "");

    std::string deep;
    for (const char* tag : {"<a>", "</a>"})
        for (int i = 0; i < 100'000; ++i)
            deep += tag;
    for (const std::string& document : {deep, std::string(), std::string("<a><b></a>"), std::string("words")})
        EXPECT_FALSE(XmlElement::parse(document));
}

} // namespace
} // namespace gw
