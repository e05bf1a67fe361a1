#pragma once

#include "platform/widgets/ToggleSwitch.h"

namespace gw {

/// An on/off switch on its plate.
class ToggleSwitchMobile : public Node {
public:
    static constexpr double kWidth = 164;

    /// The function hears of every change, the player's or one made by code, but not of the first state.
    explicit ToggleSwitchMobile(std::function<void(bool)> changeFunction, bool isSelected = false);

    bool isOn() const { return onOff1->isOn(); }
    void setOn(bool on) { onOff1->setOn(on); }

private:
    Ptr<ToggleSwitch> onOff1;
};

} // namespace gw
