/*
 * Checks where the mobile button bar puts its buttons on screens of different widths and in both
 * button sizes, and what its meters say before and after their first refresh. Expected places are
 * worked out from the left and right corners of the device in the game's own units, 725 high, with
 * the 1024 wide design in the middle. The button size is a static setting that outlives a game, so
 * it is set before each redraw and put back at the end.
 */
#include "ui/mobile/UIButtonBarMobile.h"
#include "BaseGame.h"
#include "objects/vo/UIOptionsVO.h"
#include "screens/Game.h"
#include "ui/IButtonBar.h"

#include <cmath>

namespace gw {
namespace {

using UIButtonBarMobileTest = BaseGame;

TEST_F(UIButtonBarMobileTest, ButtonsOfEitherSizeStandAtTheDeviceEdgesAndCorners) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}}) {
        enter({.device = Device::Android, .width = width, .height = height});
        const auto game = app().find<Game>();
        const int L = UIButtonBarMobile::getLeftCorner();
        const int R = UIButtonBarMobile::getRightCorner();
        // 1280x720 is about 1288.9 design units wide, so the corners are -132 and 1156; 2400x1080
        // is about 1611.1 wide and gives -293 and 1317. The cast drops the fraction.
        const double designWidth = width / (height / 725.0);
        EXPECT_EQ(L, -static_cast<int>((designWidth - 1024) / 2));
        EXPECT_EQ(R, 1024 - L);

        for (const bool small : {false, true}) {
            SCOPED_TRACE(std::to_string(width) + (small ? " small" : " big"));
            UIOptionsVO::currentType = small ? UIOptionsVO::LITTLE_MOBILE_UI : UIOptionsVO::BIG_MOBILE_UI;
            // The new size takes effect only when the buttons are drawn again.
            ui().activeButtonBar->redrawConfiguredButtons();
            // Where a button's top left corner stands on the game screen.
            const auto at = [&game](const Ptr<UIButton>& button) {
                // Goes by way of the stage back into the game's units, so the button's nesting and
                // the screen's scale drop out; rounding removes what the conversion leaves behind.
                const Point p = game->fromStage(button->toStage({}));
                return Point{std::round(p.x), std::round(p.y)};
            };
            const auto middle = [](const Ptr<UIButton>& button) {
                // Centres within 710 units and drops a half: a height of 201 gives 254.5, which
                // becomes 254.
                return static_cast<int>((710 - button->height()) / 2);
            };
            // How far the corner buttons reach over the edge, by size.
            const double e = small ? 10 : 20;
            const auto& spin = ui().spinButton;
            EXPECT_EQ(at(spin), (Point{R - spin->width() + 20, middle(spin) - 40.0}));
            for (const auto& inSpinPlace : {ui().stopButton, ui().autoPlayButton, ui().autoPlayButtonOn})
                EXPECT_EQ(at(inSpinPlace), at(spin));
            EXPECT_EQ(at(ui().takeWinButton),
                      (Point{R - ui().takeWinButton->width() + 20, middle(ui().takeWinButton) + 210.0}));
            EXPECT_EQ(at(ui().riskButton), (Point{L - 20.0, middle(ui().riskButton) - 40.0}));
            EXPECT_EQ(at(ui().riskLeftBtn), at(ui().riskButton));
            EXPECT_EQ(at(ui().shareButton), (Point{L - 20.0, middle(ui().shareButton) + 200.0}));
            EXPECT_EQ(at(ui().linesUpBtn), (Point{L - e, -3 - e}));
            EXPECT_EQ(at(ui().betUpBtn), (Point{R - ui().betUpBtn->width() + e, -3 - e}));
            EXPECT_EQ(at(ui().homeBtn), (Point{static_cast<double>(L), 675}));
            EXPECT_TRUE(app().canTap("spin"));
        }
        // Other tests in the same process would otherwise start with the small buttons.
        UIOptionsVO::currentType = UIOptionsVO::BIG_MOBILE_UI;
    }
}

TEST_F(UIButtonBarMobileTest, TheMetersThatAreNeverShownStartWithPlainTextsInTheMoney) {
    enter({.device = Device::Android});
    math().bet_SetBets(3);
    math().bet_SetDenominate(5);
    // Carries the new bet and denomination into the game object, so that the second bar finds them
    // while it is built.
    math().updateGameObject();
    // The UI controller refreshes them right after the build, so a second bar is watched as it is built.
    app().find<Game>()->add<UIButtonBarMobile>();
    EXPECT_EQ(shown(ui().cashTF), "1500$");
    EXPECT_EQ(shown(ui().betTF2), "3$");
    EXPECT_EQ(shown(ui().winTF2), "0$");
    EXPECT_EQ(shown(ui().denominateTF), "");
    // The refresh has replaced the plain texts by now: the dollar sign is gone, and the
    // denomination 5 reads 0.05.
    app().run(0.2s);
    EXPECT_EQ(shown(ui().cashTF), "1500");
    EXPECT_EQ(shown(ui().denominateTF), "0.05");
}

} // namespace
} // namespace gw
