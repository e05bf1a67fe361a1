#pragma once

#include "platform/display/TextField.h"

namespace gw {

/// A one-line input that takes digits only. A press gives it the keyboard, with a blinking caret; Enter,
/// a touch elsewhere or going out of reach takes it away. It has no background of its own, and shows the end
/// of a long text.
class DigitInput : public Node {
public:
    DigitInput(double boxWidth, double boxHeight);

    /// The player has edited the text.
    Signal<> changed;

    const std::string& text() const { return text_; }
    void setText(std::string_view digits);
    bool focused() const;

protected:
    Rect contentRect() const override { return box_; }
    void reactTo(const Touch& touch) override;
    void dispose() override;

private:
    void focus();
    void blur();
    void edit(const std::string& edited);
    void blink();

    Rect box_;
    std::string text_;
    std::shared_ptr<const BitmapFont> font_;
    Ptr<TextField> field_;
    Ptr<Node> caret_;
    /// Owns the listeners and the blinking that last as long as the focus; null without it.
    std::unique_ptr<Owner> focus_;
};

} // namespace gw
