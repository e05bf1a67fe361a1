/*
 * Drives the thumb's place and the opacity of the "on" track from one share, 0 for off and 1 for
 * on. A drag sets the share directly through hold; a release or a cancelled touch goes through
 * setOn, which slides to the end that fits the state.
 */
#include "platform/widgets/ToggleSwitch.h"

#include "platform/widgets/Hover.h"
#include "platform/widgets/Theme.h"

#include <algorithm>
#include <cmath>

namespace gw {
namespace {

constexpr Rect kTrack{0, 0, 132, 56};
constexpr double kTravel = 72;
/// A touch that travels this far is a drag.
constexpr double kDragDistance = 10;
constexpr Seconds kSlideTime = 0.15s;

} // namespace

ToggleSwitch::ToggleSwitch(bool on) : on_(on), showsHover_(Theme::current().showsHover) {
    const Atlas& skin = Theme::current().skin;
    handCursor = true;
    add<Image>(skin.getTexture("switch_track_off"));
    trackOn_ = add<Image>(skin.getTexture("switch_track_on"));
    // Only a look, at any opacity: the track beneath takes the touch.
    trackOn_->touchable = false;
    thumb_ = add<Image>(skin.getTexture("switch_thumb"));
    hold(on ? 1 : 0);
}

void ToggleSwitch::setOn(bool on) {
    const double share = on ? 1 : 0;
    thumb_->cancelTweens();
    thumb_->tween(kSlideTime, Ease::Out).x(share * kTravel).value(trackOn_->alpha, share);
    // The slide above runs even for an unchanged state, which brings back a thumb dragged partway;
    // only the signal depends on a change.
    if (std::exchange(on_, on) != on)
        changed(on);
}

Rect ToggleSwitch::contentRect() const {
    return kTrack;
}

void ToggleSwitch::reactTo(const Touch& touch) {
    const Point pointer = fromStage(touch.position);
    // A thumb in hand stays swollen, wherever the pointer has gone.
    const bool held = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
    hovered_ = showsHover_ && (held || leavesPointerOn(*this, touch, kTrack));
    swell(*thumb_, hovered_ ? kThumbHoverGrowth : 1);
    // Measured from the state before the press: switched on and dragged 36 to the left, it is 1 -
    // 36 / 72 = 0.5, which a release takes as off.
    const double share = std::clamp((on_ ? 1 : 0) + (pointer.x - pressX_) / kTravel, 0.0, 1.0);
    switch (touch.phase) {
    case TouchPhase::Began:
        pressX_ = pointer.x;
        dragging_ = false;
        break;
    case TouchPhase::Moved:
        // Once a drag, it stays one, even if the pointer comes back to where it began.
        dragging_ |= std::abs(pointer.x - pressX_) >= kDragDistance;
        if (dragging_)
            hold(share);
        break;
    case TouchPhase::Ended:
        // A plain press flips the state if released on the track and keeps it if released outside.
        setOn(dragging_ ? share > 0.5 : on_ != kTrack.contains(pointer));
        break;
    case TouchPhase::Cancelled:
        setOn(on_);
        break;
    default:
        break;
    }
}

void ToggleSwitch::hold(double share) {
    thumb_->cancelTweens();
    thumb_->x = share * kTravel;
    trackOn_->alpha = share;
}

} // namespace gw
