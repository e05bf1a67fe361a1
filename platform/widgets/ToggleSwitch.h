#pragma once

#include "platform/display/Image.h"

namespace gw {

/// An on/off switch, flipped by a press or by dragging its thumb across. Where the theme shows hover, the
/// thumb swells under the pointer.
class ToggleSwitch : public Node {
public:
    explicit ToggleSwitch(bool on = false);

    /// The state has changed, by the player or by code.
    Signal<bool> changed;

    bool isOn() const { return on_; }
    void setOn(bool on);
    bool hovered() const { return hovered_; }

protected:
    Rect contentRect() const override;
    void reactTo(const Touch& touch) override;

private:
    /// Puts the thumb at a share of the way from off to on.
    void hold(double share);

    bool on_;
    Ptr<Image> trackOn_, thumb_;
    double pressX_ = 0;
    bool dragging_ = false;
    bool showsHover_;
    bool hovered_ = false;
};

} // namespace gw
