/*
 * Keeps every screen as a child and shows one by its alpha, position and touchability.
 * changeScreen() sets the target and starts the tweens; completeChange() makes the target current
 * and puts all screens into their resting state, whether the tweens ended or were overtaken.
 */
#include "ui/mobile/ScreenChanger.h"

#include "utils/FlashVarsData.h"

namespace gw {

void ScreenChanger::addScreen(const ScreenBaseVO& scrn) {
    screens_.push_back(scrn);
    scrn.content->alpha = 0;
    scrn.content->touchable = false;
    addChild(scrn.content);
}

Node* ScreenChanger::find(int levelID) const {
    for (const ScreenBaseVO& screen : screens_)
        if (screen.screenTypeID == levelID)
            return screen.content.get();
    return nullptr;
}

void ScreenChanger::changeScreen(int levelID, int animation) {
    Node* coming = find(levelID);
    if (!coming || levelID == target_)
        return;
    // Asked for screen 3 on the way from 1 to 2, it puts 2 in place at once and then leaves 2 for
    // 3.
    if (target_ != kNone)
        completeChange();
    if (levelID == current_)
        return;

    target_ = levelID;
    Tween arrival = coming->tween(animTime);
    // What is on its way out takes no touch from the first frame, so no tap lands on a screen being left.
    Node* leaving = find(current_);
    // The very first change has no screen to leave, so an empty tween takes the calls below.
    Tween departure = leaving ? leaving->tween(animTime).leaving() : Tween{};
    if (animation == ANIM_CROSSFADE) {
        arrival.alpha(1);
        departure.alpha(0);
    } else {
        // To the left, the new screen starts one screen width to the right, and the old one leaves
        // as far to the left.
        const double from =
            animation == ANIM_TO_LEFT ? FlashVarsData::stagewidth : -FlashVarsData::stagewidth;
        coming->alpha = 1;
        coming->x = from;
        arrival.x(0);
        departure.x(-from);
    }
    arrival.then([this] { completeChange(); });
}

void ScreenChanger::completeChange() {
    current_ = std::exchange(target_, kNone);
    for (const ScreenBaseVO& screen : screens_) {
        Node& content = *screen.content;
        content.cancelTweens();
        content.touchable = screen.screenTypeID == current_;
        content.alpha = content.touchable ? 1 : 0;
        content.x = 0;
    }
}

} // namespace gw
