#pragma once

#include "platform/display/Node.h"

namespace gw {

/// An on/off switch, flipped by a press or by dragging its thumb across.
class ToggleSwitch : public Node {
public:
    explicit ToggleSwitch(bool on = false);

    /// The state has changed, by the player or by code.
    Signal<bool> changed;

    bool isOn() const { return on_; }
    void setOn(bool on);

private:
    bool on_;
};

} // namespace gw
