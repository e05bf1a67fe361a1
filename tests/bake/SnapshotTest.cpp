/*
 * Checks how an animated drawing is frozen at one moment. Each test builds a small document in
 * memory, takes a snapshot at a given second and reads the resulting attributes or ids. Expected
 * values are compared as text, so the way numbers are written out is checked along with the
 * arithmetic.
 */
#include "bake/svg/Snapshot.h"

#include "bake/core/BakeError.h"
#include "bake/core/Xml.h"

#include <gmock/gmock.h>

namespace gw::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Snapshot snapshotOf(const std::string& content, double seconds) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(("<svg>" + content + "</svg>").c_str())) << content;
    return {document, seconds};
}

// The value of `attribute` on a rectangle that holds `animations`.
std::string sample(const std::string& animations, const char* attribute, double seconds) {
    // The rectangle's own values, 7 and skewX(1), are what remains when no animation is active,
    // and what additive animations build on.
    const Snapshot snapshot =
        snapshotOf("<rect x='7' transform='skewX(1)'>" + animations + "</rect>", seconds);
    return snapshot.document().document_element().child("rect").attribute(attribute).value();
}

// An animation is active from its begin up to, but not including, its end, so at exactly 1 second
// a one-second animation has given way to the 7. Frozen ones keep the value at which they stopped:
// one and a half runs from 0 to 10 end at 5. A negative begin counts as time already run: 3
// seconds plus 0.25 is a quarter into the fourth run, or 2.5.
TEST(Snapshot, SamplesTimingAndValues) {
    // With only a target, the start is the base value: halfway from 7 to 17 is 12. With key times
    // 0, 0.2 and 1, the moment 0.6 is halfway through the second stretch, giving 5. The spline
    // reaches half its time at parameter 0.5, where its height is 0.125, and an eighth of 8 is 1.
    // Paths are mixed number by number, so -4 and 8 meet at 2.
    const struct {
        const char* attribute;
        const char* settings;
        double seconds;
        const char* expected;
    } cases[] = {
        {"x", "from='0' to='10' dur='2s'", 0.5, "2.5"},
        {"x", "to='17' dur='500ms'", 0.25, "12"},
        {"x", "values='0;10' dur='1s' additive='sum'", 0.5, "12"},
        {"x", "values='0;10;0' keyTimes='0;.2;1' dur='1s'", 0.6, "5"},
        {"x", "values='0;10' begin='1s' dur='1s'", 0.5, "7"},
        {"x", "values='0;10' dur='1s'", 1, "7"},
        {"x", "values='0;10' dur='1s' fill='freeze' repeatCount='2'", 5, "10"},
        {"x", "values='0;10' dur='1s' fill='freeze' repeatCount='1.5'", 5, "5"},
        {"x", "values='0;10' begin='-.25s' dur='1s' repeatCount='indefinite'", 3, "2.5"},
        {"x", "values='0;10' begin='0s;2s' dur='1s'", 2.5, "5"},
        {"x", "values='1;2;3' calcMode='discrete' begin='.1s' dur='.6s'", 0.3, "2"}, // right on a key time
        {"x", "values='0;8' calcMode='spline' keySplines='0 0 1 0' dur='1s'", 0.5, "1"},
        {"fill", "values='#000;#ff8040' dur='1s'", 0.5, "rgb(127.5,64,32)"},
        {"d", "values='M0-4L2.5.5Z;M0 8 L4.5,1.5 Z' dur='1s'", 0.5, "M0 2L3.5 1Z"},
        {"display", "values='none;inline' dur='1s'", 0.5, "inline"},
    };
    for (const auto& test : cases) {
        const std::string animation =
            fmt::format("<animate attributeName='{}' {}/>", test.attribute, test.settings);
        EXPECT_EQ(sample(animation, test.attribute, test.seconds), test.expected) << animation;
    }
}

TEST(Snapshot, StacksAnimationsOfOneAttribute) {
    const std::string scale =
        "<animateTransform attributeName='transform' type='scale' values='1;3 5' dur='1s'";
    const std::string turn =
        "<animateTransform attributeName='transform' type='rotate' values='0;90' dur='1s' additive='sum'/>";
    // A single scale number counts for both axes, so halfway from 1 1 to 3 5 is 2 3. The scale
    // replaces the element's own transform, and the turn, being additive, is appended to it.
    EXPECT_EQ(sample(scale + "/>" + turn, "transform", 0.5), "scale(2 3) rotate(45 0 0)");
    EXPECT_EQ(sample(scale + " additive='sum'/>", "transform", 0.5), "skewX(1) scale(2 3)");

    // The two are written in reverse order of their begins. At 2.5 seconds both are active and the
    // one that began later wins, not the one that stands later.
    const std::string sets =
        "<set attributeName='x' to='2' begin='2s'/><set attributeName='x' to='1' begin='1s'/>";
    EXPECT_EQ(sample(sets, "x", 1.5), "1");
    EXPECT_EQ(sample(sets, "x", 2.5), "2");
}

TEST(Snapshot, RefusesWhatItCannotSample) {
    const std::pair<const char*, const char*> cases[] = {
        {"<animateMotion path='M0 0L9 9' dur='1s'/>", "not supported"},
        {"<animate attributeName='x' by='3' dur='1s'/>", "by is not supported"},
        {"<animate attributeName='x' values='0;1' dur='1s' calcMode='paced'/>", "paced"},
        {"<animate attributeName='x' values='0;1' dur='1s' begin='click'/>", "click"},
        {"<animate attributeName='x' values='0;1;2' keyTimes='0;1' dur='1s'/>", "2 keyTimes for 3 values"},
        {"<animate attributeName='d' values='M0 0L1 1;M0 0H1' dur='1s'/>", "differ in shape"},
        {"<set href='#nobody' attributeName='x' to='1'/>", "#nobody"},
    };
    // The attribute asked for does not matter, not even for the path case, because the error comes
    // before any value is read.
    for (const auto& test : cases)
        EXPECT_THAT([&] { sample(test.first, "x", 0.5); }, ThrowsMessage<BakeError>(HasSubstr(test.second)));
}

TEST(Snapshot, KeepsOnlyTheDefinitionsInUseAtThatMoment) {
    // At 1 second the use has just switched from one shape to the other, so the first is dropped.
    // The second keeps its gradient through the fill, and that keeps the stops through its link.
    // The style sheet keeps one filter. The unused filter goes without complaint although it
    // points to an id that no element bears.
    const Snapshot snapshot = snapshotOf(R"svg(
        <defs><g id="shut"/><g id="open" fill="url('#red')"/><linearGradient id="red" href="#stops"/>
              <linearGradient id="stops"/><filter id="styled"/><filter id="idle" href="#missing"/></defs>
        <style>.lit { filter: url(#styled) }</style>
        <use id="mouth" href="#shut"/>
        <set href="#mouth" attributeName="href" to="#open" begin="1s"/>)svg",
                                         1);
    std::vector<std::string> ids;
    for (const auto& found : snapshot.document().select_nodes("//@id"))
        ids.emplace_back(found.attribute().value());
    EXPECT_THAT(ids, testing::ElementsAre("open", "red", "stops", "styled", "mouth"));
}

} // namespace
} // namespace gw::bake
