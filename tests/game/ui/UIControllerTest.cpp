/*
 * Checks what the bet and line controls and the share command do to the game screen and its
 * sounds. Each case enters a game through the BaseGame fixture, acts once, and looks at the nodes
 * before any further frame runs, which is how it tells an immediate change from an animated one.
 */
#include "BaseGame.h"
#include "ui/IButtonBar.h"
#include "ui/components/LinesBase.h"
#include "ui/components/MessagesBase.h"
#include "ui/controls/UITextField.h"

namespace gw {
namespace {

using UIControllerTest = BaseGame;

TEST_F(UIControllerTest, ALinesChangeShowsThePaidLinesAndABetChangeHidesThemAtOnce) {
    struct Case {
        const char *control, *sound;
        bool linesShown;
    };
    // Each case starts from the overlay that the one before left.
    const Case cases[] = {
        {"lines_minus", "bet_150", true}, {"bet_plus", "add_spin_empy_reel", false},
        {"lines_plus", "bet_200", true},  {"denom_minus", "add_spin_empy_reel", false},
        {"betmax", "betmax", true},       {"bet_minus", "add_spin_empy_reel", false},
    };
    enter(largeLayout());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Clears the sounds of earlier taps, so that the count below belongs to this one.
        app().sounds().clear();
        ASSERT_TRUE(app().tap(c.control));
        EXPECT_EQ(app().sounds().count(c.sound), 1);
        EXPECT_EQ(ui().linesHolder->alpha == 1, c.linesShown);
    }
    for (const int lines : {50, 100, 150, 200})
        EXPECT_EQ(app().sounds().count("bet_" + std::to_string(lines)), 0)
            << "max bet sets the lines silently";
}

TEST_F(UIControllerTest, AShareScreenshotLeavesOutTheMobileButtonsOnly) {
    for (const bool mobile : {true, false}) {
        SCOPED_TRACE(mobile ? "mobile" : "large");
        enter(mobile ? mobileLayout() : largeLayout(Device::Android));
        // No frame runs before the checks: the mobile buttons must be gone as soon as shareGo()
        // returns, while the credit and the messages stay.
        ui().shareGo();
        for (const auto& button : {ui().spinButton, ui().homeBtn})
            EXPECT_EQ(Harness::isShown(*button), !mobile);
        EXPECT_TRUE(Harness::isShown(ui().creditTF->view()));
        EXPECT_TRUE(Harness::isShown(*ui().messagesTF));
        app().run(0.5s);
        // Asks the container, since the share page may cover the button itself by now.
        EXPECT_TRUE(ui().spinButton->parent()->visible) << "back when the share page is in place";
    }
}

} // namespace
} // namespace gw
