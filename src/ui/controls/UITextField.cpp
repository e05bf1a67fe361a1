/*
 * Shows a meter's value as plain text or money and blinks it about its centre.
 */
#include "ui/controls/UITextField.h"

#include "utils/GamePortingHalper.h"

namespace gw {
namespace {
constexpr double kBlinkScale = 1.6;
constexpr Seconds kBlinkHalf = 0.1s;
constexpr Seconds kBlinkRest = 0.3s;
} // namespace

UITextField::UITextField(int boxWidth, int boxHeight, std::string_view firstText, std::string_view fontName,
                         double fontSize, Color textColor, Align align)
    : TextField(boxWidth, boxHeight, firstText, fontName, fontSize, textColor, align) {
    GamePortingHalper::centeredPivot(*this);
}

void UITextField::setNewValue(std::string_view val) {
    if (isCurrencyField)
        setText(GamePortingHalper::formatNumberString(val));
    else
        setText(val);
}

void UITextField::blinkText() {
    // Tests and claims the blink in one step. Growing and shrinking take 0.2 s and the flag holds
    // for 0.3 s, so a new blink cannot start from a half-grown scale.
    if (std::exchange(isBlinked, true))
        return;
    tween(kBlinkHalf).scale(kBlinkScale).repeat(2).reverse();
    after(kBlinkRest, [this] { isBlinked = false; });
}

} // namespace gw
