/*
 * Picks a random node that a touch can reach, and taps it. A search gathers the candidates from
 * the node tree, then draws them one at a time until a point on one passes the stage's hit test.
 * The gathered pointers are raw and serve a single search, while the target handed out shares
 * ownership of its node.
 */
#include "soak/Finger.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollContainer.h"
#include "platform/widgets/Slider.h"

namespace gw::soak {
namespace {

bool isControl(const Node& node) {
    if (!node.name.empty())
        return true;
    return !node.children().empty() &&
           (dynamic_cast<const Button*>(&node) || dynamic_cast<const Slider*>(&node) ||
            dynamic_cast<const ScrollContainer*>(&node));
}

} // namespace

Point Finger::pointIn(const Rect& area) {
    return {area.x + random_.unit() * area.width, area.y + random_.unit() * area.height};
}

Point Finger::anywhere() {
    const Stage& stage = app_.harness().stage();
    return pointIn({0, 0, stage.width(), stage.height()});
}

void Finger::gather(Node& node, std::string_view name) {
    // A hidden or untouchable node rules out everything below it too.
    if (!node.visible || !node.touchable)
        return;
    if (name.empty() ? isControl(node) : node.name == name)
        gathered_.push_back(&node);
    for (const Ptr<Node>& child : node.children())
        gather(*child, name);
}

std::optional<Finger::Target> Finger::find(std::string_view name) {
    Stage& stage = app_.harness().stage();
    gathered_.clear();
    // While a dialog is open, only the dialogs are searched, not the scene behind them.
    gather(stage.dialogs().children().empty() ? stage.root() : stage.dialogs(), name);

    for (; !gathered_.empty(); gathered_.pop_back()) {
        // The drawn candidate goes to the back, where the loop's pop_back removes it, also after a
        // continue. So none is tried twice, and the loop ends.
        std::swap(gathered_[random_.below(static_cast<int>(gathered_.size()))], gathered_.back());
        Node& node = *gathered_.back();
        const Rect area = visibleArea(node);
        if (area.empty())
            continue;
        std::optional<Point> point = pointIn(area);
        // Only a control that is asked for by name is worth a search for an uncovered spot.
        if (!node.contains(stage.hitTest(*point)))
            point = name.empty() ? std::nullopt : touchPointOf(node);
        if (point)
            return Target{node.shared_from_this(), *point};
    }
    return std::nullopt;
}

bool Finger::press(std::string_view name) {
    const auto target = find(name);
    if (target)
        app_.tap(target->point);
    return target.has_value();
}

} // namespace gw::soak
