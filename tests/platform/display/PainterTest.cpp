/*
 * Checks what the stage turns its node tree into: first the draw list, then pixels. Several tests
 * change the tree and ask for the list again, so later checks rest on the nodes left by earlier
 * ones. Counts of quads show what was hidden or cut, and batches show what could be drawn
 * together. With the offscreen renderer, colours are compared to prove that such savings leave the
 * picture unchanged.
 */
#include "display/StageFixture.h"

#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "platform/display/ParticleEmitter.h"
#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "platform/render/DrawList.h"

#include <numeric>

namespace gw {
namespace {

using testing::ElementsAre;

class PainterTest : public StageFixture {
protected:
    using StageFixture::StageFixture;
    std::size_t quads() { return stage.drawList().vertices.size() / 4; }
};

TEST_F(PainterTest, WhatCannotBeSeenIsNotDrawn) {
    root.add<Quad>(10, 10)->visible = false;
    root.add<Quad>(10, 10, kWhite, 0);
    // x = 1280 is the first column off the stage; the clip below starts at 20, beyond a quad that
    // ends at 10.
    root.addAt<Quad>({1280, 0}, 10, 10);
    root.add<Quad>(10, 10)->clipRect = Rect{20, 0, 10, 10};
    EXPECT_EQ(quads(), 0U);
}

TEST_F(PainterTest, PicturesOfOnePageShareABatchUnlessThatWouldChangeWhatIsOnTop) {
    const Texture plate = picture(50, 50);
    const Texture label = picture(20, 20);
    // Plates are 50 wide and 100 apart, so no plate lies on an earlier label and all five can go
    // first in one batch.
    for (int x = 0; x < 500; x += 100) {
        root.addAt<Image>({x, 0}, plate);
        root.addAt<Image>({x, 0}, label);
    }
    EXPECT_EQ(stage.drawList().batches.size(), 2U);

    // Covers 10 by 10 of the label at 200, so it can't join the first batch and must follow the
    // labels.
    root.addAt<Image>({210, 10}, plate);
    const auto& batches = stage.drawList().batches;
    ASSERT_EQ(batches.size(), 3U);
    EXPECT_EQ(batches[1].state.page, label.page.get());
}

TEST_F(PainterTest, MirroredOpaqueHalvesHideAllUnderThemUntilTheyFadeOrPart) {
    root.add<Image>(picture(1280, 720));
    const auto backdrop = root.add();
    const Texture half = picture(700, 720, true);
    // The halves span 640 to 1340 and, mirrored, -60 to 640, so together they cover the stage.
    backdrop->addAt<Image>({640, 0}, half);
    const auto mirrored = backdrop->addAt<Image>({640, 0}, half);
    mirrored->scaleX = -1;
    EXPECT_EQ(quads(), 2U);
    EXPECT_TRUE(stage.drawList().batches.front().state.opaque);

    // Now the mirrored half ends at 639, and the picture below shows through a gap one wide.
    mirrored->x -= 1;
    EXPECT_EQ(quads(), 3U);
    mirrored->x += 1;
    backdrop->alpha = 0.99;
    EXPECT_EQ(quads(), 3U);
    EXPECT_FALSE(stage.drawList().batches.back().state.opaque);
}

TEST_F(PainterTest, AFlattenedNodeKeepsItsPictureAndItsPagesButStillMovesAndFades) {
    const std::size_t pagesBefore = TexturePage::liveCount();
    const auto layer = root.add();
    layer->addAt<Image>({10, 0}, picture(10, 10));
    layer->flatten();
    ASSERT_EQ(quads(), 1U);

    layer->releaseChildren();
    // A step passes so that the released child is really gone and only the flattened picture can
    // keep its page.
    advance(1);
    layer->x = 100;
    layer->alpha = 0.5;
    ASSERT_EQ(quads(), 1U);
    EXPECT_EQ(stage.drawList().vertices[0].x, 110);
    // Half of 255 rounds to 128, in the colours as well as in alpha, as they are premultiplied.
    EXPECT_THAT(stage.drawList().vertices[0].color, ElementsAre(128, 128, 128, 128));
    EXPECT_EQ(TexturePage::liveCount(), pagesBefore + 1);

    layer->flatten();
    EXPECT_EQ(quads(), 0U);
    EXPECT_EQ(TexturePage::liveCount(), pagesBefore);
}

TEST_F(PainterTest, ClippingCutsUprightPicturesAndScissorsTurnedOnes) {
    const auto window = root.addAt({100, 100});
    // On the stage this is x 75 to 100, y 150 to 650. The mirrored picture runs from u 0 at x 100
    // to u 1 at x 0, so the cut at 75 gives u 0.25, and y 150, halfway down, gives v 0.5.
    window->clipRect = Rect{-25, 50, 25, 500};
    const auto image = window->add<Image>(picture(100, 100));
    image->scaleX = -1;
    const DrawList& list = stage.drawList();
    EXPECT_FALSE(list.batches.at(0).state.scissor);
    const Vertex corner = list.vertices.at(1);
    EXPECT_THAT((std::array{corner.x, corner.y, corner.u, corner.v}), ElementsAre(75, 150, 0.25, 0.5));

    // A turned picture can't be cut to another upright quad, so the batch carries the whole clip
    // as its scissor.
    image->rotation = 10_deg;
    EXPECT_EQ(stage.drawList().batches.at(0).state.scissor, Rect(75, 150, 25, 500));
}

TEST_F(PainterTest, AShapeThatStaysPutIsPlacedOnceYetFollowsEveryMoveFadeAndChange) {
    const auto shape = root.add<Shape>();
    shape->polyline(std::array<Point, 3>{{{20, 20}, {200, 20}, {200, 200}}}, 6, 0xFF8040);
    // Returns a copy, so still keeps its values when the list is drawn again.
    const auto corner = [&] { return stage.drawList().vertices.at(1); };
    const std::size_t drawn = quads();
    const Vertex still = corner();
    ASSERT_GT(drawn, 10U);
    EXPECT_EQ(corner().x, still.x);

    shape->x = 15;
    EXPECT_EQ(corner().x, still.x + 15);
    // Ending at 1.0 after 0.25 shows that each fade starts from the original colours, not from the
    // last faded ones.
    for (const double alpha : {0.5, 0.25, 1.0}) {
        shape->alpha = alpha;
        const Vertex faded = corner();
        for (std::size_t channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(faded.color[channel], still.color[channel] * alpha, 1) << alpha;
    }
    shape->greyed = true;
    EXPECT_TRUE(stage.drawList().batches.at(0).state.greyed);

    shape->polyline(std::array<Point, 2>{{{20, 300}, {200, 300}}}, 6, kWhite);
    EXPECT_GT(quads(), drawn);
    shape->clear();
    EXPECT_EQ(quads(), 0U);
}

TEST_F(PainterTest, TheSmallPiecesOfAMeshAreHiddenAndBatchedTogether) {
    const Texture label = picture(50, 50);
    root.addAt<Image>({600, 0}, label);
    const auto shape = root.add<Shape>();
    for (int y = 20; y < 200; y += 20)
        shape->polyline(std::array<Point, 2>{{{20, double(y)}, {200, double(y)}}}, 4, kWhite);
    // Clear of the lines, it joins the first; on them, it must follow them.
    root.addAt<Image>({700, 0}, label);
    EXPECT_EQ(stage.drawList().batches.size(), 2U);
    // Spans 100 to 150 both ways, over the lines at 100, 120 and 140.
    root.addAt<Image>({100, 100}, label);
    EXPECT_EQ(stage.drawList().batches.size(), 3U);

    // Hides the nine lines and the label at 100, leaving the two labels further right and itself.
    root.addAt<Image>({0, 0}, picture(300, 300, true));
    EXPECT_EQ(quads(), 3U);
}

TEST(CanvasTest, ALineHasSmoothEdgesAndItsShadowLiesUnderAndAroundIt) {
    Canvas canvas(40, 40, 2);
    const auto at = [&](int y) {
        return std::vector(&canvas.bitmap().rgba[(y * 40 + 20) * 4],
                           &canvas.bitmap().rgba[(y * 40 + 21) * 4]);
    };
    canvas.polyline(std::array<Point, 3>{{{0, 10}, {10, 10}, {20, 10}}}, 2.5, 0xFF0000);
    // At scale 2 the line is centred on 20 and 5 texels wide, 17.5 to 22.5, so row 22 is half
    // covered.
    EXPECT_THAT(at(22), ElementsAre(128, 0, 0, 128));
    canvas.apply({.opacity = 0.8, .blur = 4, .strength = 8});
    EXPECT_THAT(at(20), ElementsAre(255, 0, 0, 255));
    // Outside the line only shadow is left, at its full 0.8 of 255, which is 204.
    EXPECT_THAT(at(24), ElementsAre(0, 0, 0, 204));
    EXPECT_THAT(at(28), ElementsAre(0, 0, 0, 0));
}

class RenderedTest : public PainterTest {
protected:
    RenderedTest() : PainterTest(Rendering::Offscreen) {}
};

TEST_F(RenderedTest, ATranslucentShapeIsEvenAcrossItsJoins) {
    const auto shape = root.add<Shape>();
    shape->polyline(std::array<Point, 4>{{{20, 20}, {100, 100}, {180, 20}, {260, 100}}}, 20, kWhite, 0.5);
    shape->roundedRect({300, 20, 100, 60}, 20, kWhite, 0.5);
    const Bitmap shot = stage.drawToBitmap();
    const auto red = [&](int x, int y) {
        return shot.rgba.at(static_cast<std::size_t>(y * shot.width + x) * 4);
    };

    // 255 at half opacity gives 128; a join painted twice would give about 191. The points take in
    // ends, joints and the rounded box.
    for (const auto& [x, y] :
         {std::pair{14, 14}, {60, 60}, {100, 90}, {100, 107}, {180, 13}, {265, 105}, {350, 21}, {301, 50}})
        EXPECT_EQ(red(x, y), 128) << x << "," << y;
    for (const auto& [x, y] : {std::pair{100, 80}, {100, 112}, {302, 22}, {350, 82}})
        EXPECT_EQ(red(x, y), 0) << x << "," << y;
}

TEST_F(RenderedTest, APictureIsCutAroundWhatHidesItAndLooksTheSame) {
    Bitmap slope{64, 64, {}};
    // Colours stay below the alpha of 128, as premultiplied texels must, and blue stays 0 so that
    // the blue quad can be told apart later.
    for (int texel = 0; texel < 64 * 64; ++texel)
        for (const int channel : {texel % 64 * 2, texel / 64 * 2, 0, 128})
            slope.rgba.push_back(static_cast<std::uint8_t>(channel));
    root.add<Image>(Texture::fromBitmap(slope))->setScale(11);
    const Bitmap whole = stage.drawToBitmap();

    root.addAt<Quad>({100.3, 200.6}, 400, 300, 0x0000FF);
    // Four pieces round the hole and the quad itself; pieces that overlapped would show, the
    // picture being translucent.
    EXPECT_EQ(quads(), 5U);
    const Bitmap cut = stage.drawToBitmap();
    int covered = 0;
    int changed = 0;
    for (std::size_t at = 0; at < cut.rgba.size(); at += 4) {
        const auto differs = [&](std::size_t i) { return std::abs(cut.rgba[i] - whole.rgba[i]) > 2; };
        if (cut.rgba[at + 2] == 255)
            ++covered;
        else
            changed += differs(at) || differs(at + 1);
    }
    EXPECT_EQ(covered, 400 * 300);
    EXPECT_EQ(changed, 0);
}

TEST_F(RenderedTest, TheOpaqueMiddleOfAFramedPictureHidesWhatIsUnderItAndLooksTheSame) {
    // A glowing frame round an opaque middle, with a ramp in it so that a sample a texel off shows.
    constexpr int kSide = 64, kRim = 8;
    Bitmap framed{kSide, kSide, {}};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const bool middle = std::min({x, y, kSide - 1 - x, kSide - 1 - y}) >= kRim;
            const int alpha = middle ? 255 : 96;
            for (const int channel : {x * alpha / kSide, y * alpha / kSide, 0, alpha})
                framed.rgba.push_back(static_cast<std::uint8_t>(channel));
        }
    Texture plain = Texture::fromBitmap(framed);
    // Differs from plain only in the declared middle, so any change in the shot comes from the
    // cutting.
    Texture withMiddle = plain;
    withMiddle.opaqueInside = {kRim, kRim, kSide - 2 * kRim, kSide - 2 * kRim};

    const auto show = [&](const Texture& framedPicture, double alpha) {
        root.releaseChildren();
        root.add<Image>(picture(1280, 720));
        for (const double scale : {3.3, -3.3}) { // stacked, one mirrored, as a cell's clips are
            // A mirrored picture extends left from its x, so it starts at 100.4 + 211.2 = 311.6 to
            // cover the same place.
            const auto cell =
                root.addAt<Image>({scale > 0 ? 100.4 : 100.4 + kSide * 3.3, 50.7}, framedPicture);
            cell->scaleX = scale;
            cell->scaleY = 3.3;
            cell->alpha = alpha;
        }
        return std::pair{stage.drawToBitmap(), quads()};
    };
    const auto [expected, allQuads] = show(plain, 1);
    const auto [shot, fewerQuads] = show(withMiddle, 1);
    EXPECT_EQ(allQuads, 3U);
    EXPECT_EQ(fewerQuads, 9U); // the backdrop and the lower cell cut round the middle, and the upper cell
    const auto byMoreThanOne = [](std::uint8_t a, std::uint8_t b) { return std::abs(a - b) > 1; };
    EXPECT_EQ(std::inner_product(shot.rgba.begin(), shot.rgba.end(), expected.rgba.begin(), 0, std::plus<>(),
                                 byMoreThanOne),
              0);

    EXPECT_EQ(show(withMiddle, 0.99).second, 3U);
}

TEST_F(RenderedTest, ParticlesAreEmittedAtTheirRateAndLiveOutTheirTimeWithoutTouchingTheGamesChance) {
    const ParticleEffect effect(*XmlElement::parse(R"(<particles blend="additive">
        <emit rate="120" max="50" spreadX="20"/> <life value="1"/> <angle value="90"/> <speed value="120"/></particles>)"));
    // A copy of the generator: if the emitter drew from the runtime's own, the next numbers would
    // differ at the end.
    Random untouched = runtime.cosmetic();
    const auto emitter = root.addAt<ParticleEmitter>({100, 100}, effect, picture(8, 8));
    emitter->start(0.5s);
    advance(10);
    // Ten steps are a sixth of a second, which at 120 a second makes 20 particles.
    EXPECT_EQ(quads(), 20U);
    advance(21);
    EXPECT_FALSE(emitter->emitting());
    // Half a second would give 60; max holds it at 50, and none has reached its one second of
    // life.
    ASSERT_EQ(quads(), 50U);
    const Vertex oldest = stage.drawList().vertices.front();
    // Thirty steps at 120 a second make 60; 16 leads from the centre up to the top corner.
    EXPECT_NEAR(oldest.y, 100 + 60 - 16, 1e-3);
    EXPECT_THAT(oldest.color, ElementsAre(255, 255, 255, 0));
    advance(60);
    EXPECT_EQ(quads(), 0U);
    EXPECT_EQ(stage.pendingTasks(), 0U);
    EXPECT_EQ(runtime.cosmetic().next(), untouched.next());
}

TEST_F(RenderedTest, ATurningPictureShowsUprightTheFrameNearestEachParticlesTurn) {
    // Four frames to a half turn, 45 degrees apart; the other half shows them flipped both ways.
    const Frames turning{picture(8, 8), picture(8, 8), picture(8, 8), picture(8, 8)};
    struct Case {
        int degrees;
        std::size_t frame;
        bool flipped;
    };
    // Eight directions make a full turn. -50 is 310, nearest to 315, seven steps of 45: 7 - 4 =
    // frame 3, flipped. 260 is nearest to 270, six steps: frame 2, flipped.
    for (const Case& turn : {Case{0, 0, false}, Case{40, 1, false}, Case{100, 2, false}, Case{170, 0, true},
                             Case{-50, 3, true}, Case{260, 2, true}}) {
        const ParticleEffect effect(*XmlElement::parse(
            R"(<particles turning="true"><emit rate="60" max="1"/><life value="10"/><speed value="0"/>)"
            R"(<size start="16"/><rotation value=")" +
            std::to_string(turn.degrees) + R"("/></particles>)"));
        const auto emitter = root.addAt<ParticleEmitter>({100, 100}, effect, turning);
        emitter->start();
        advance(2);
        ASSERT_EQ(quads(), 1U) << turn.degrees;
        const auto& list = stage.drawList();
        EXPECT_EQ(list.batches.front().state.page, turning[turn.frame].page.get()) << turn.degrees;
        const auto& c = list.vertices;
        EXPECT_TRUE(c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[2].x && c[1].x == c[3].x)
            << turn.degrees;
        EXPECT_EQ(c[0].x > c[1].x, turn.flipped) << turn.degrees;
        EXPECT_EQ(c[0].y > c[2].y, turn.flipped) << turn.degrees;
        EXPECT_NEAR((c[0].x + c[3].x) / 2, 100, 1e-3) << turn.degrees;
        EXPECT_NEAR(std::abs(c[1].x - c[0].x), 16, 1e-3) << turn.degrees;
        emitter->release();
        advance(1);
    }
}

} // namespace
} // namespace gw
