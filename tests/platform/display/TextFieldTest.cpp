/*
 * Lays out text in a made-up font of even glyphs and compares the box and scale that result. The
 * fixture registers the font, so each field only names it, and the expected numbers follow from
 * its round metrics.
 */
#include "display/StageFixture.h"

#include "platform/display/TextField.h"
#include "platform/runtime/Xml.h"

namespace gw {
namespace {

class TextFieldTest : public StageFixture {
protected:
    /// Every glyph is half as wide as its line is high.
    TextFieldTest() {
        const auto description = XmlElement::parse(R"(<font face="Even" size="20">
            <glyph code="32" advance="10"/> <glyph code="97" width="10" height="20" advance="10"/>
            <glyph code="215" width="10" height="20" advance="10"/> <kerning first="215" second="97" amount="-2"/></font>)");
        // Fields find the font by the key even, while log lines use its face, Even.
        stage.registerFont("even", std::make_shared<BitmapFont>(*description, picture(32, 32).page));
    }
};

TEST_F(TextFieldTest, TextIsAlignedBrokenAndShrunkToItsBox) {
    const struct {
        const char* text;
        double boxHeight;
        Align align;
        Rect bounds;
        double scale;
    } cases[] = {
        {"aa", 60, Align::Left, {0, 10, 40, 40}, 1},
        {"aa", 30, Align::Right, {60, -5, 40, 40}, 1},
        {"×a", 40, Align::Center, {32, 0, 36, 40}, 1},
        {"a\naaa", 80, Align::Center, {20, 0, 60, 80}, 1},
        {"aa a aaaaa", 80, Align::Left, {0, 0, 100, 80}, 1},
        {"aa a aaaaa", 40, Align::Left, {0, 10, 100, 20}, 0.5},
        {"aaaaaaaaaa", 200, Align::Left, {0, 90, 100, 20}, 0.5},
    };
    for (const auto& c : cases) {
        const TextField field(100, c.boxHeight, c.text, "even", 40, kWhite, c.align);
        EXPECT_EQ(field.textBounds(), c.bounds) << c.text;
        EXPECT_EQ(field.fitScale(), c.scale) << c.text;
    }
}

TEST_F(TextFieldTest, ANewTextIsLaidOutAgainAndItsMissingGlyphsAreLoggedAtOnce) {
    TextField field(100, 20, "a", "even", 20);
    EXPECT_EQ(field.textBounds().width, 10);
    // The lone byte E2 begins a sequence that is cut short, and is read as U+FFFD.
    field.setText("aé\na\xE2");
    EXPECT_THAT(logged, testing::ElementsAre("missing glyph U+00E9 in Even", "missing glyph U+FFFD in Even"));
    EXPECT_EQ(field.textBounds().height, 40);
}

} // namespace
} // namespace gw
