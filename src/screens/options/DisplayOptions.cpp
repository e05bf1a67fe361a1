/*
 * Surrounds a preview of the game screen with five switches for its buttons. Each change follows
 * one path: the setting in `UIOptionsVO` is written, the preview is redrawn and the configuration
 * is saved, so nothing is left to confirm.
 */
#include "screens/options/DisplayOptions.h"

#include "filestorage/SaveController.h"
#include "objects/vo/UIOptionsVO.h"
#include "ui/components/tabs/Caption.h"
#include "ui/controls/mobile/ToggleSwitchMobile.h"

namespace gw {
namespace {

constexpr Point kPreviewAt{256, 99};
// Each switch stands where its button stands on the game screen.
constexpr double kLeft = 128, kRight = 896;
constexpr double kTop = 20, kMiddle = 200, kBottom = 380;
constexpr double kCaptionWidth = 240;
constexpr double kSwitchDrop = 80;

} // namespace

void DisplayOptions::onAddetToStage() {
    // Comes first, because the switches redraw it, and the last one may do so while the page is
    // still being built.
    mainImg = baseCont->addAt<DisplayPreview>(kPreviewAt);

    const auto buttonSwitch = [this](Point top, const char* switchName, const char* button, bool& shown) {
        // `shown` refers to a setting in `UIOptionsVO`, not to a local, so the switch can go on
        // writing to it after this function returns.
        addSwitch(top, switchName, "SHOW", button, shown, [&shown](bool on) { shown = on; });
    };
    buttonSwitch({kLeft, kTop}, "show_lines_up", "\"LINES UP\"", UIOptionsVO::isLinesUpShow);
    buttonSwitch({kRight, kTop}, "show_bet_up", "\"BET UP\"", UIOptionsVO::isBetUpShow);
    buttonSwitch({kLeft, kMiddle}, "show_double", "\"DOUBLE\"", UIOptionsVO::isDoubleShow);
    buttonSwitch({kLeft, kBottom}, "show_share", "\"SHARE\"", UIOptionsVO::isShareShow);
    const bool small = UIOptionsVO::currentType == UIOptionsVO::LITTLE_MOBILE_UI;
    const auto smallSwitch =
        addSwitch({kRight, kBottom}, "small_buttons", "SMALL", "BUTTONS", false, [](bool on) {
            UIOptionsVO::currentType = on ? UIOptionsVO::LITTLE_MOBILE_UI : UIOptionsVO::BIG_MOBILE_UI;
        });
    // Switched on here rather than built on, so that the change it reports applies the small size again.
    if (small)
        smallSwitch->setOn(true);
}

Ptr<ToggleSwitchMobile> DisplayOptions::addSwitch(Point top, std::string switchName,
                                                  std::string_view firstLine, std::string_view secondLine,
                                                  bool on, std::function<void(bool)> set) {
    baseCont->addAt<Caption>(top, firstLine, kCaptionWidth);
    baseCont->addAt<Caption>(top + Point{0, Caption::kLineStep}, secondLine, kCaptionWidth);

    // The setting is written first, so that the preview and the save both see the new value.
    const auto changed = [this, set = std::move(set)](bool state) {
        set(state);
        mainImg->redrawUI();
        SaveController::getInstance()->updateUIConfigAndSave();
    };
    // `top` is the centre of the captions, so half the switch's width is taken off to centre it
    // below them. In the top row it starts at y = 20 + 80 = 100.
    const auto toggle = baseCont->addAt<ToggleSwitchMobile>(
        top + Point{-ToggleSwitchMobile::kWidth / 2, kSwitchDrop}, changed, on);
    toggle->name = std::move(switchName);
    return toggle;
}

} // namespace gw
