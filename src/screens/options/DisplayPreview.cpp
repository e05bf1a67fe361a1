/*
 * Lays half-size button pictures over a pad picture that is built once, and refills their separate
 * layer from the UIOptionsVO flags at each redraw.
 */
#include "screens/options/DisplayPreview.h"

#include "AssetsBase.h"
#include "AssetsMobileBase.h"
#include "ui/IButtonBar.h"
#include "ui/UIController.h"

namespace gw {
namespace {
constexpr double kButtonScale = 0.5;
constexpr Point kShareIconShift{18, -12};
} // namespace

void DisplayPreview::onAddetToStage() {
    mainImg = add<Image>(shellPicture("settings_screen_pad"));
    buttons_ = add();
    redrawUI();
}

void DisplayPreview::redrawUI() {
    UIController::getInstance().activeButtonBar->redrawConfiguredButtons();

    buttons_->releaseChildren();
    if (UIOptionsVO::isDoubleShow)
        addButton("risk_n", {0, 0.5});
    if (UIOptionsVO::isShareShow) {
        addButton("share_result_unactive", {0, 1});
        const auto icon = addButton("sh_anim_01", {0, 1});
        // The shift starts from the bottom left place that addButton gave, and puts the icon 18 to
        // the right of it and 12 above.
        icon->moveTo(icon->position() + kShareIconShift);
    }
    addButton("spin_n", {1, 0.5});
    if (UIOptionsVO::isLinesUpShow)
        addButton("lines_up_n", {0, 0});
    if (UIOptionsVO::isBetUpShow)
        addButton("bet_up_n", {1, 0});
}

Ptr<Image> DisplayPreview::addButton(std::string_view picture, Point anchor) {
    auto image = buttons_->add<Image>(AssetsBase::chosenMobileButtons().getTexture(picture));
    image->name = "preview_" + std::string(picture);
    image->setScale(kButtonScale);
    // The anchor shares out the room left over: on a pad 400 wide, a picture 100 wide at anchor x
    // 1 goes to 300, flush right.
    image->moveTo(
        {(mainImg->width() - image->width()) * anchor.x, (mainImg->height() - image->height()) * anchor.y});
    return image;
}

} // namespace gw
