/*
 * Lays a stretched plate on the face of a Button whose own texture is only an empty size. Pressed
 * and hovered are kept as two flags, and showPressed draws the look for both, so a change of hover
 * calls it again with the last pressed state.
 */
#include "platform/widgets/ThemedButton.h"

#include "platform/display/Stage.h"
#include "platform/widgets/Hover.h"
#include "platform/widgets/Theme.h"

namespace gw {
namespace {

constexpr double kHeight = 80;
constexpr double kLeastWidth = 180;
constexpr double kCorner = 30;
constexpr double kFontSize = 52;
/// The plate's lower lip is not part of its face.
constexpr double kLip = 6;
/// Under the pointer the plate swells and its word warms to gold.
constexpr double kHoverGrowth = 1.06;
constexpr Color kHoverText = 0xFFE27A;

/// No picture, only the room that the button takes.
Texture roomFor(const std::string& label) {
    // A label 100 wide needs 160 and gets the least width of 180; one 200 wide gets 260.
    const double needed = Stage::current().font(Theme::current().textFont)->measure(label, kFontSize);
    return {.width = std::max(kLeastWidth, needed + 2 * kCorner), .height = kHeight};
}

} // namespace

ThemedButton::ThemedButton(const std::string& label)
    : Button(roomFor(label)), raised_(Theme::current().skin.getTexture("button_up")),
      sunken_(Theme::current().skin.getTexture("button_down")),
      plate_(face().add<NineSlice>(raised_, kCorner, Point{upState().width, kHeight})),
      showsHover_(Theme::current().showsHover) {
    name = label;
    scaleWhenDown = 0.96;
    setLabel(Theme::current().textFont, kFontSize, kWhite, Rect{0, 0, upState().width, kHeight - kLip});
    setText(label);
}

void ThemedButton::showPressed(bool down) {
    down_ = down;
    Button::showPressed(down);
    plate_->texture = down ? sunken_ : raised_;
    label()->color = hovered_ && !down ? kHoverText : kWhite;
    // Position and pivot both go to the middle, so the plate grows evenly to all sides.
    if (hovered_ && !down) {
        Node& plate = face();
        const Point middle = bounds().center();
        plate.moveTo(middle);
        plate.pivotX = middle.x;
        plate.pivotY = middle.y;
        plate.setScale(kHoverGrowth);
    }
}

void ThemedButton::setEnabled(bool on) {
    Button::setEnabled(on);
    // The flag is cleared before the redraw, as showPressed reads it to choose the look.
    if (!on && std::exchange(hovered_, false))
        showPressed(down_);
}

void ThemedButton::reactTo(const Touch& touch) {
    Button::reactTo(touch);
    const bool hovered = showsHover_ && enabled() && leavesPointerOn(*this, touch, bounds());
    // Redraws only when the hover flips, not on every touch event.
    if (std::exchange(hovered_, hovered) != hovered)
        showPressed(down_);
}

} // namespace gw
