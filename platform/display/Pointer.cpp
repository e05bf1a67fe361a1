#include "platform/display/Pointer.h"

#include "platform/display/Stage.h"

#include <algorithm>

namespace gw {

void Pointer::touch(TouchPhase phase, Point position) {
    position_ = position;
    switch (phase) {
    case TouchPhase::Hover:
        cancel();
        hoverOver(stage_.hitTest(position));
        announce(phase, hovered_);
        break;
    case TouchPhase::Began:
        cancel();
        hoverOver(stage_.hitTest(position));
        pressed_ = hovered_;
        down_ = true;
        captured_ = false;
        announce(phase, pressed_);
        break;
    case TouchPhase::Moved:
        if (down_)
            announce(phase, pressed_);
        break;
    case TouchPhase::Ended:
        if (std::exchange(down_, false))
            announce(phase, std::exchange(pressed_, {}));
        hoverOver(stage_.hitTest(position));
        break;
    case TouchPhase::Cancelled:
        cancel();
        hoverOver(nullptr);
        break;
    case TouchPhase::Left:
        if (!down_) {
            runtime_.setHandCursor(false);
            announce(phase, std::exchange(hovered_, {}));
        }
        break;
    }
}

void Pointer::wheel(Point position, double notches) {
    for (const auto& step : pathTo(stage_.hitTest(position)))
        if (const auto node = step.lock(); node && node->onWheel(notches))
            return;
}

void Pointer::cancel() {
    if (std::exchange(down_, false))
        announce(TouchPhase::Cancelled, std::exchange(pressed_, {}));
}

bool Pointer::capture(Node& node) {
    const auto place = std::find_if(pressed_.begin(), pressed_.end(),
                                    [&node](const auto& step) { return step.lock().get() == &node; });
    if (captured_ || place == pressed_.end())
        return false;
    captured_ = true;
    Path below(pressed_.begin(), place);
    pressed_.erase(pressed_.begin(), place);
    deliver(TouchPhase::Cancelled, std::move(below));
    return true;
}

Pointer::Path Pointer::pathTo(Node* target) {
    Path path;
    for (; target; target = target->parent())
        path.push_back(target->weak_from_this());
    return path;
}

Ptr<Node> Pointer::deliver(TouchPhase phase, Path path) const {
    Ptr<Node> target;
    for (const auto& step : path) {
        const auto node = step.lock();
        if (!node || node->released())
            continue;
        if (!target)
            target = node;
        const Touch touch{phase, position_, target.get()};
        node->reactTo(touch);
        node->touched(touch);
    }
    return target;
}

void Pointer::announce(TouchPhase phase, Path path) {
    const auto target = deliver(phase, std::move(path));
    stage_.touched({phase, position_, target.get()});
}

void Pointer::hoverOver(Node* target) {
    bool hand = false;
    for (const Node* node = target; node; node = node->parent())
        hand |= node->handCursor;
    runtime_.setHandCursor(hand);

    Path left = std::exchange(hovered_, pathTo(target));
    std::erase_if(left, [target](const auto& step) {
        const auto node = step.lock();
        return !node || node->contains(target);
    });
    deliver(TouchPhase::Left, std::move(left));
}

} // namespace gw
