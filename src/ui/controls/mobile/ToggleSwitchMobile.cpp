/*
 * Lays a stretched switch over an untouchable plate and passes its changes to the caller's
 * function.
 */
#include "ui/controls/mobile/ToggleSwitchMobile.h"

#include "AssetsMobileBase.h"

namespace gw {
namespace {
constexpr Point kSwitchAt{11, 9};
constexpr Point kSwitchScale{1.08, 0.99};
} // namespace

ToggleSwitchMobile::ToggleSwitchMobile(std::function<void(bool)> changeFunction, bool isSelected) {
    add<Image>(shellPicture("settings_on_off_pad"))->touchable = false;
    onOff1 = addAt<ToggleSwitch>(kSwitchAt, isSelected);
    onOff1->scaleX = kSwitchScale.x;
    onOff1->scaleY = kSwitchScale.y;
    // Connected only after the switch has its first state, which therefore goes unreported.
    onOff1->changed.connect(*this, std::move(changeFunction));
}

} // namespace gw
