/*
 * Creates its buttons and label on reaching the stage, from fields that the owner has filled in by
 * then. After that, setNewValue compares each value with the limits, and setEnabled combines the
 * result with the overall switch, so a button works only if both allow it.
 */
#include "ui/controls/UISpinner.h"

#include "AssetsBase.h"
#include "Fonts.h"

#include <cmath>

namespace gw {
namespace {
constexpr double kButtonY = 1;
constexpr double kLabelX = 29;
constexpr double kLabelMargins = 54;
constexpr double kLabelHeight = 42;
constexpr double kLabelPivotY = 27;
constexpr double kFontSize = 40;
} // namespace

void UISpinner::onAddetToStage() {
    plusBtn = addButton("plus", plusFunction);
    plusBtn->x = std::trunc(mWidth - plusBtn->width());
    minusBtn = addButton("minus", minusFunction);

    // A spinner 200 wide gets a label of 146, from 29 to 175.
    labelTxt = addAt<TextField>({kLabelX, std::trunc(mHeight / 2)}, mWidth - kLabelMargins, kLabelHeight,
                                value, Fonts::kIndicator, kFontSize);
    labelTxt->pivotY = kLabelPivotY;
    labelTxt->touchable = false;
    // Applies a state that was set before the buttons existed.
    setEnabled(mEnabled);
}

Ptr<UIButton> UISpinner::addButton(const std::string& sign, const Callback& pressed) {
    const Atlas& atlas = AssetsBase::getAtlasUIButton();
    auto button = addAt<UIButton>({0, kButtonY}, atlas.getTexture(sign + "_n"), Texture{},
                                  atlas.getTexture(sign + "_h.png"));
    button->name = name + "_" + sign;
    button->triggered.connect(*this, pressed);
    return button;
}

void UISpinner::setEnabled(bool on) {
    mEnabled = on;
    // The label is created last, so once it exists both buttons do too.
    if (!labelTxt)
        return;
    plusBtn->setEnabled(on && upVisible);
    minusBtn->setEnabled(on && downVisible);
}

void UISpinner::setNewValue(std::string_view val) {
    if (!labelTxt)
        return;
    labelTxt->setText(val);
    if (mEnabled) {
        // The limits are compared as text, so the value must be formatted exactly as they are: "5"
        // does not match "5.0".
        upVisible = val != maximum;
        downVisible = val != minimum;
        setEnabled(true);
    }
}

} // namespace gw
