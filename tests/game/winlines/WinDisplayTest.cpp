#include "Assets.h"
#include "BaseGame.h"
#include "objects/game/Wild3x.h"
#include "objects/vo/WinLineFrameVO.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/render/AstcImage.h"
#include "ui/components/Messages.h"
#include "utils/LinesConfigurator.h"

#include <algorithm>
#include <cmath>

namespace gw {
namespace {

using WinDisplayTest = BaseGame;

TEST_F(WinDisplayTest, AWildTakesItsHideAndTitleOnCueAndTheLinesFollowItsPose) {
    enter(mobileLayout());
    ASSERT_TRUE(spinFor(app(), "BONUS VERTICAL WILD"));
    ASSERT_TRUE(app().runUntil([&] { return app().find<Wild3x>() != nullptr; }));
    // Of two, the girl holds last.
    const auto wilds = app().findAll<Wild3x>();
    const auto wild = *std::max_element(wilds.begin(), wilds.end(),
                                        [](const auto& a, const auto& b) { return a->x < b->x; });
    const bool girl = wild->x == kGirlReel * MainGameObject::S_WIDTH;
    const auto figure = std::dynamic_pointer_cast<Clip>(wild->children().front());
    ASSERT_TRUE(figure);
    EXPECT_EQ(app().sounds().count("wild_1"), 1);

    // The figure's frame when the hide, then the title came, and when it stopped.
    std::vector<int> cues;
    int voicedAt = -1, heldAt = -1;
    ASSERT_TRUE(app().runUntil([&] {
        if (wild->children().size() > cues.size() + 1)
            cues.push_back(figure->frame());
        if (voicedAt < 0 && app().sounds().count("wild_2") > 0)
            voicedAt = figure->frame();
        if (heldAt < 0 && !figure->playing())
            heldAt = figure->frame();
        return heldAt >= 0;
    }));
    EXPECT_EQ(cues, (std::vector{9, 13}));
    EXPECT_EQ(voicedAt, 13);
    EXPECT_EQ(heldAt, girl ? 16 : 13);

    // The presentation's caveman swings in when the queue goes on, 400 ms after the pose.
    app().run(0.35s);
    EXPECT_FALSE(app().isShown("lianaman"));
    app().run(0.1s);
    EXPECT_TRUE(app().isShown("lianaman"));
}

TEST_F(WinDisplayTest, TheMessageLineMovesAsideOnceForAStripOfTheLinesIconsDashesAndPay) {
    enter(largeLayout());
    ASSERT_TRUE(spinFor(app(), "MULTI LINE PRIZE"));
    const auto line = std::dynamic_pointer_cast<Messages>(ui().messagesTF);
    ASSERT_TRUE(line);
    const auto& text = line->children().at(0);
    const auto& strip = line->children().at(1);
    ASSERT_TRUE(app().runUntil([&] { return !strip->children().empty(); }, 120s));
    const auto first = Model::getInstance().currentWinLinesList.front();
    const Color color = LinesConfigurator::line(first->lineNumber()).lineColor();

    // The first line is a dark one: its dashes and pay stand on the trough itself, with nothing under them.
    EXPECT_EQ(strip->children().size(), MainGameObject::reelCount + 1);
    std::vector<Color> tints;
    std::string pay;
    Color payColor = 0;
    for (const auto& item : strip->children()) {
        if (const auto field = std::dynamic_pointer_cast<TextField>(item)) {
            pay = field->text();
            payColor = field->color;
        } else if (const auto picture = std::dynamic_pointer_cast<Image>(item)) {
            tints.push_back(picture->tint);
        }
    }
    std::vector<Color> expected(MainGameObject::reelCount, color);
    std::fill_n(expected.begin(), first->symbolsCount(), kWhite);
    EXPECT_EQ(tints, expected);
    EXPECT_EQ(pay, " " + std::to_string(first->pay));
    EXPECT_EQ(payColor, color);

    // Every step of the first pass asks for the double position; the text moves there only once.
    app().run(2.6s);
    EXPECT_EQ(text->x, 335);
    EXPECT_EQ(strip->x, 0);

    ASSERT_TRUE(playToRest(app()));
    ASSERT_TRUE(app().tap("takewin"));
    app().run(0.6s);
    EXPECT_EQ(text->x, 172);
    EXPECT_EQ(strip->x, 122);
    EXPECT_TRUE(strip->children().empty());
}

// The cell frames are drawn round their opening, so nothing may show in it: not even a texel that a
// pixel at its edge would blend in.
TEST_F(WinDisplayTest, EveryPictureOfACellFrameIsEmptyInItsOpening) {
    enter(mobileLayout());
    const Frames frames = Assets::getAtlasUI().getTextures("frame_");
    ASSERT_FALSE(frames.empty());
    const TexturePage& page = *frames.front().page;
    const std::vector<std::uint8_t> texels =
        AstcImage(page.compressed, page.width, page.height).decodeWhole(false);
    ASSERT_EQ(texels.size(), std::size_t(page.width) * page.height * 4);

    const Rect& opening = WinLineFrameVO::kOpening;
    for (const Texture& frame : frames) {
        ASSERT_EQ(frame.page.get(), &page);
        const double scaleX = frame.region.width / frame.placed.width;
        const double scaleY = frame.region.height / frame.placed.height;
        const int left =
            static_cast<int>(std::floor(frame.region.x + (opening.x - frame.placed.x) * scaleX)) - 1;
        const int top =
            static_cast<int>(std::floor(frame.region.y + (opening.y - frame.placed.y) * scaleY)) - 1;
        const int right =
            static_cast<int>(std::ceil(frame.region.x + (opening.right() - frame.placed.x) * scaleX)) + 1;
        const int bottom =
            static_cast<int>(std::ceil(frame.region.y + (opening.bottom() - frame.placed.y) * scaleY)) + 1;
        ASSERT_GE(left, frame.region.x);
        ASSERT_LE(right, frame.region.right());
        int shown = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                for (int channel = 0; channel < 4; ++channel)
                    shown += texels[(std::size_t(y) * page.width + x) * 4 + channel] != 0;
        EXPECT_EQ(shown, 0) << "a frame at " << frame.region.x << "," << frame.region.y;
    }
}

} // namespace

} // namespace gw
