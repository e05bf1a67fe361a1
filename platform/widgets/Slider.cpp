/*
 * Keeps a whole number and the height of its thumb in step. A touch becomes a share of the travel,
 * the share a number, and setValue then puts the thumb at that number's own place, so it moves in
 * steps rather than with the pointer.
 */
#include "platform/widgets/Slider.h"

#include "platform/widgets/Hover.h"
#include "platform/widgets/Theme.h"

#include <algorithm>
#include <cmath>

namespace gw {

Slider::Slider(Texture thumb, double length, int minimum, int maximum)
    : thumb_(add<Image>(std::move(thumb))), length_(length), minimum_(minimum), maximum_(maximum),
      showsHover_(Theme::exists() && Theme::current().showsHover) {
    handCursor = true;
    setValue(minimum);
}

void Slider::setValue(int value) {
    value_ = std::clamp(value, minimum_, maximum_);
    // With a range of 0 to 10 and a travel of 200, the value 7 gives 200 * 3 / 10 = 60. The floor
    // of 1 prevents a division by zero when both ends are equal.
    thumb_->y = travel() * (maximum_ - value_) / std::max(1, maximum_ - minimum_);
}

Rect Slider::contentRect() const {
    return {0, 0, thumb_->texture.width, length_};
}

void Slider::reactTo(const Touch& touch) {
    // A thumb in hand stays swollen, wherever the pointer has gone.
    const bool held = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
    hovered_ = showsHover_ && (held || leavesPointerOn(*this, touch, contentRect()));
    swell(*thumb_, hovered_ ? kThumbHoverGrowth : 1);
    const double pointer = fromStage(touch.position).y;
    if (touch.phase == TouchPhase::Began)
        // A press beside the thumb brings its middle there.
        grip_ = touch.target == thumb_.get() ? pointer - thumb_->y : thumb_->texture.height / 2;
    else if (touch.phase != TouchPhase::Moved)
        return;

    const double down = std::clamp((pointer - grip_) / travel(), 0.0, 1.0);
    // Counted down from the top: a share of 0.26 in a range of 0 to 10 rounds to 3 and chooses 7.
    const int chosen = maximum_ - static_cast<int>(std::lround(down * (maximum_ - minimum_)));
    if (chosen != value_) {
        setValue(chosen);
        changed(chosen);
    }
}

double Slider::travel() const {
    return std::max(1.0, length_ - thumb_->texture.height);
}

} // namespace gw
