#include "platform/widgets/ThemedButton.h"

#include "platform/display/Stage.h"
#include "platform/widgets/Theme.h"

namespace gw {
namespace {

constexpr double kHeight = 80;
constexpr double kLeastWidth = 180;
constexpr double kCorner = 30;
constexpr double kFontSize = 52;
/// The plate's lower lip is not part of its face.
constexpr double kLip = 6;

/// No picture, only the room that the button takes.
Texture roomFor(const std::string& label) {
    const double needed = Stage::current().font(Theme::current().textFont)->measure(label, kFontSize);
    return {.width = std::max(kLeastWidth, needed + 2 * kCorner), .height = kHeight};
}

} // namespace

ThemedButton::ThemedButton(const std::string& label)
    : Button(roomFor(label)), raised_(Theme::current().skin.getTexture("button_up")),
      sunken_(Theme::current().skin.getTexture("button_down")),
      plate_(face().add<NineSlice>(raised_, kCorner, Point{upState().width, kHeight})) {
    name = label;
    scaleWhenDown = 0.96;
    setLabel(Theme::current().textFont, kFontSize, kWhite, Rect{0, 0, upState().width, kHeight - kLip});
    setText(label);
}

void ThemedButton::showPressed(bool down) {
    Button::showPressed(down);
    plate_->texture = down ? sunken_ : raised_;
}

} // namespace gw
