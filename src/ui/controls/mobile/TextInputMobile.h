#pragma once

#include "math/objects/MathTypes.h"
#include "platform/widgets/DigitInput.h"

namespace gw {

/// A digit input on its plate.
class TextInputMobile : public Node {
public:
    explicit TextInputMobile(std::string_view firstText = "");

    /// Runs after each of the player's edits.
    Callback onChange = [] {};

    const std::string& text() const { return input->text(); }
    /// "0" leaves the input as it is, so a limit that was never set stays empty.
    void setText(std::string_view digits);
    /// 0 for an empty input; a number too large for a count of credits counts as the largest that fits.
    Credits number() const;

private:
    Ptr<DigitInput> input;
};

} // namespace gw
