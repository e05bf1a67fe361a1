/*
 * Shifts a content node behind a fixed clip, by dragging, by wheel or from code, with place
 * keeping the position in range. A touch becomes a drag in beginDrag, which also starts glide
 * running once a frame: during the drag it measures the speed, and after the release it uses that
 * speed to coast. The thumb appears whenever a drag, a glide or the wheel scrolls, and then fades.
 */
#include "platform/widgets/ScrollContainer.h"

#include "platform/display/NineSlice.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Theme.h"

#include <algorithm>
#include <cmath>

namespace gw {
namespace {

/// A touch that travels this far is a drag.
constexpr double kDragDistance = 10;
// Equal to the height of a List row, so one notch moves a list by one row.
constexpr double kWheelNotch = 58;
/// The share of its speed that a glide keeps from step to step.
constexpr double kGlide = 0.95;
/// In units to a step: a glide ends below the first, and a touch that stops one above the second is no press.
constexpr double kRestSpeed = 0.2;
constexpr double kCatchSpeed = 2;
/// How much of the measured speed comes from the latest step; input does not arrive evenly.
constexpr double kSpeedSmoothing = 0.4;

constexpr double kThumbWidth = 10;
constexpr double kThumbCorner = 5;
constexpr double kThumbInset = 3;
constexpr double kShortestThumb = 40;
constexpr Seconds kThumbStay = 0.6s;
constexpr Seconds kThumbFade = 0.3s;

} // namespace

ScrollContainer::ScrollContainer(double viewWidth, double viewHeight, Axis axis)
    : view_(0, 0, viewWidth, viewHeight), axis_(axis), content_(add()) {
    clipRect = view_;
}

Node& ScrollContainer::content() {
    return *content_;
}

double ScrollContainer::scrollPosition() const {
    return position_;
}

double ScrollContainer::maxScrollPosition() const {
    const Rect extent = content_->bounds();
    // Content 580 long in a view of 200 can scroll by 380; content that fits gives 0.
    return std::max(0.0, along({extent.right(), extent.bottom()}) - viewLength());
}

void ScrollContainer::scrollTo(double position) {
    // During a drag the motion must live on, because it measures the speed; otherwise a glide
    // would carry on from the new place.
    if (!dragging_)
        motion_.cancel();
    place(position);
}

void ScrollContainer::place(double position) {
    position_ = std::clamp(position, 0.0, maxScrollPosition());
    (axis_ == Axis::Vertical ? content_->y : content_->x) = -position_;
}

void ScrollContainer::reactTo(const Touch& touch) {
    const double pointer = along(fromStage(touch.position));
    switch (touch.phase) {
    case TouchPhase::Began: {
        // Read before the cancel below. A touch that stops a fast glide becomes a drag at once, so
        // it does not count as a press.
        const bool caught = motion_.pending() && std::abs(velocity_) > kCatchSpeed;
        motion_.cancel();
        dragging_ = false;
        pointer_ = pointer;
        if (caught)
            beginDrag();
        break;
    }
    case TouchPhase::Moved:
        // pointer_ stays where the touch began until the drag starts: from 100, a move to 95 does
        // nothing, and one to 88 starts a drag that scrolls by the full 12.
        if (!dragging_ && std::abs(pointer - pointer_) >= kDragDistance && maxScrollPosition() > 0)
            beginDrag();
        if (dragging_) {
            const double distance = std::exchange(pointer_, pointer) - pointer;
            draggedThisStep_ += distance;
            scrollBy(distance);
        }
        break;
    case TouchPhase::Cancelled:
        // A cancelled touch stops dead, whereas an ended one leaves the motion running to glide.
        motion_.cancel();
        [[fallthrough]];
    case TouchPhase::Ended:
        dragging_ = false;
        break;
    default:
        break;
    }
}

bool ScrollContainer::onWheel(double notches) {
    if (maxScrollPosition() <= 0)
        return false;
    scrollTo(position_ - notches * kWheelNotch);
    showThumb();
    return true;
}

void ScrollContainer::beginDrag() {
    // The capture can be refused, and then no motion starts.
    dragging_ = Stage::current().captureTouch(*this);
    velocity_ = draggedThisStep_ = 0;
    if (dragging_)
        motion_ = everyFrame([this](double) { glide(); });
}

void ScrollContainer::glide() {
    if (dragging_) {
        // Steps of 10 and 10 bring the speed from 0 to 4 and then 6.4. Resetting the distance
        // makes a resting finger lower it again, to 3.84 after one step.
        velocity_ = std::lerp(velocity_, std::exchange(draggedThisStep_, 0), kSpeedSmoothing);
        return;
    }
    const double before = position_;
    scrollBy(velocity_);
    velocity_ *= kGlide;
    // Compares the distance really covered, so a glide that runs into either end stops there even
    // at high speed.
    if (std::abs(position_ - before) < kRestSpeed)
        motion_.cancel();
}

void ScrollContainer::scrollBy(double distance) {
    place(position_ + distance);
    showThumb();
}

void ScrollContainer::showThumb() {
    const double range = maxScrollPosition();
    // An empty range would also divide by zero further down.
    if (range <= 0 || !Theme::exists())
        return;
    if (!thumb_) {
        thumb_ = add<NineSlice>(Theme::current().skin.getTexture("scroll_thumb"), kThumbCorner, Point{});
        thumb_->touchable = false;
    }
    const double track = viewLength() - 2 * kThumbInset;
    // With a view of 200 and a range of 380, the track is 194 and the thumb 194 * 200 / 580, about
    // 67; its offset then runs from 3 to about 130.
    const double length = std::max(kShortestThumb, track * viewLength() / (viewLength() + range));
    const double offset = kThumbInset + (track - length) * position_ / range;
    thumb_->size = {kThumbWidth, length};
    if (axis_ == Axis::Vertical) {
        thumb_->moveTo({view_.width - kThumbWidth - kThumbInset, offset});
    } else {
        // The quarter turn lays the thumb's length to the right and its width upwards, hence the
        // position measured from the bottom edge.
        thumb_->rotation = -90_deg;
        thumb_->moveTo({offset, view_.height - kThumbInset});
    }
    // A fade still under way would otherwise go on dimming the thumb.
    thumb_->cancelTweens();
    thumb_->alpha = 1;
    thumb_->tween(kThumbFade).delay(kThumbStay).alpha(0);
}

} // namespace gw
