#pragma once

#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace gw {

/// A picture that can be pressed. All of its rectangle takes touches, whatever lies on it.
class Button : public Node {
public:
    explicit Button(Texture up, Texture down = {});

    /// A press was released on the button while it is still enabled, visible and touchable.
    Signal<> triggered;

    double alphaWhenDisabled = 0.5;
    double scaleWhenDown = 0.9;

    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool on);

    /// The look while it is not pressed.
    const Texture& upState() const { return up_; }
    virtual void setUpState(Texture look);

    /// Gives the button a centred label, within `box` or else the whole button.
    void setLabel(std::string_view fontName, double fontSize, Color color, std::optional<Rect> box = {});
    void setText(std::string_view text);
    std::string_view text() const;

    Rect bounds() const override;
    Node* hitTest(Point local) override;

protected:
    /// What shrinks under a press and fades while disabled; add decorations here.
    Node& face();
    /// Null until `setLabel`.
    TextField* label() const { return label_.get(); }
    /// Shows the button as held down, or not.
    virtual void showPressed(bool down);

    void reactTo(const Touch& touch) override;
    void paint(Painter& painter) const override;

private:
    bool takesPresses() const;
    void setHeld(bool held);

    Ptr<Node> face_;
    Ptr<Image> picture_;
    Ptr<TextField> label_;
    std::string text_;
    bool held_ = false;
    Texture up_;
    Texture down_;
    bool enabled_ = true;
};

} // namespace gw
