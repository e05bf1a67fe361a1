#pragma once

#include "platform/display/Node.h"

namespace gw {

/// A one-line input that takes digits only. A press gives it the keyboard, with a blinking caret; Enter
/// or a touch elsewhere takes it away. It has no background of its own, and shows the end of a long text.
class DigitInput : public Node {
public:
    DigitInput(double boxWidth, double boxHeight);

    /// The player has edited the text.
    Signal<> changed;

    const std::string& text() const { return text_; }
    void setText(std::string_view digits);
    bool focused() const;

private:
    std::string text_;
};

} // namespace gw
