/*
 * Turns touches on a rectangle into presses, and shows them by shrinking a face that carries the
 * picture and the label. reactTo decides whether the button is held, setHeld passes only real
 * changes on to showPressed, and triggered goes out last, when the button already looks released.
 */
#include "platform/widgets/Button.h"

#include "platform/widgets/Reach.h"

namespace gw {

// The picture is declared before up_, so it copies the texture before that is moved away; keep the
// members in this order.
Button::Button(Texture up, Texture down)
    : face_(add()), picture_(face_->add<Image>(up)), up_(std::move(up)), down_(std::move(down)) {
    handCursor = true;
}

void Button::setEnabled(bool on) {
    enabled_ = handCursor = on;
    if (!on)
        setHeld(false);
}

void Button::setUpState(Texture look) {
    up_ = std::move(look);
    // While a separate pressed picture is showing, the new look waits for the release.
    if (!held_ || !down_)
        picture_->texture = up_;
}

void Button::setLabel(std::string_view fontName, double fontSize, Color color, std::optional<Rect> box) {
    const Rect area = box.value_or(bounds());
    discard(label_);
    label_ =
        face_->addAt<TextField>(area.origin(), area.width, area.height, text_, fontName, fontSize, color);
}

void Button::setText(std::string_view text) {
    text_ = text;
    if (label_)
        label_->setText(text_);
}

std::string_view Button::text() const {
    return text_;
}

Rect Button::bounds() const {
    // Taken from the texture alone, so neither a label nor the shrinking face changes what can be
    // touched.
    return {0, 0, up_.width, up_.height};
}

Node* Button::hitTest(Point local) {
    return visible && touchable && bounds().contains(local) ? this : nullptr;
}

Node& Button::face() {
    return *face_;
}

void Button::showPressed(bool down) {
    picture_->texture = down && down_ ? down_ : up_;
    // Position and pivot move together and cancel out, leaving only the scale visible: at 0.9, a
    // button 200 wide draws its left edge at 10.
    const Point middle = down ? bounds().center() : Point{};
    face_->moveTo(middle);
    face_->pivotX = middle.x;
    face_->pivotY = middle.y;
    face_->setScale(down ? scaleWhenDown : 1);
}

void Button::reactTo(const Touch& touch) {
    const bool onButton = takesPresses() && bounds().contains(fromStage(touch.position));
    // Worked out before setHeld, which clears held_ on the release.
    const bool pressed = touch.phase == TouchPhase::Ended && held_ && onButton;
    // A finger that slides off loses the press, and sliding back does not restore it, as only
    // Began starts one.
    setHeld(onButton && (touch.phase == TouchPhase::Began || (touch.phase == TouchPhase::Moved && held_)));
    if (pressed)
        triggered();
}

void Button::paint(Painter& /*painter*/) const {
    // Read as late as this, because an owner may change it while the button is disabled.
    face_->alpha = enabled_ ? 1 : alphaWhenDisabled;
}

bool Button::takesPresses() const {
    return enabled_ && isWithinReach(*this);
}

void Button::setHeld(bool held) {
    if (std::exchange(held_, held) != held)
        showPressed(held);
}

} // namespace gw
