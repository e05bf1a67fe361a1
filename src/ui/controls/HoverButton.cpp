/*
 * Shows hovering by swapping the base button's up picture on touches, while mUpState remembers the
 * normal look to go back to.
 */
#include "ui/controls/HoverButton.h"

namespace gw {

HoverButton::HoverButton(Texture up, Texture down, Texture over)
    : Button(up, std::move(down)), mUpState(std::move(up)), mOverState(std::move(over)) {
    alphaWhenDisabled = 1;
    touched.connect(*this, [this](const Touch& touch) { onTouch(touch); });
}

void HoverButton::setUpState(Texture look) {
    // The hover look is displayed but not remembered, or there would be no normal look to return
    // to.
    if (look != mOverState)
        mUpState = look;
    Button::setUpState(std::move(look));
}

void HoverButton::setEnabled(bool on) {
    Button::setEnabled(on);
    // A button disabled under the pointer would otherwise keep its hover picture.
    if (!on)
        Button::setUpState(mUpState);
}

void HoverButton::onTouch(const Touch& touch) {
    const bool gone = touch.phase == TouchPhase::Left || touch.phase == TouchPhase::Cancelled;
    const bool over = !gone && bounds().contains(fromStage(touch.position));
    if (mOverState)
        Button::setUpState(over && enabled() ? mOverState : mUpState);
    if (touch.phase == TouchPhase::Ended)
        hoverButtonClick();
}

} // namespace gw
