/*
 * Works out whether and where a node can be seen and touched by walking up through its parents.
 * touchPointOf narrows the node's box with visibleArea, then puts up to 49 points of it to the
 * stage's hit test, which settles what lies on top.
 */
#include "harness/Sight.h"

#include <array>

namespace gw {
namespace {

/// Where to try across and down a node's box, from the middle outwards.
constexpr std::array kShares{0.5, 0.35, 0.65, 0.2, 0.8, 0.05, 0.95};

bool takesTouches(const Node* node) {
    return !node || (node->touchable && takesTouches(node->parent()));
}

} // namespace

Rect visibleArea(const Node& node) {
    if (!node.onStage())
        return {};
    for (const Node* each = &node; each; each = each->parent())
        if (!each->visible)
            return {};

    const Stage& stage = Stage::current();
    Rect area = node.stageTransform().apply(node.bounds()).intersected({0, 0, stage.width(), stage.height()});
    // Each clip is in its own node's coordinates, so it is brought to the stage before it is
    // intersected.
    for (const Node* each = &node; each; each = each->parent())
        if (each->clipRect)
            area = area.intersected(each->stageTransform().apply(*each->clipRect));
    return area;
}

double opacityOf(const Node& node) {
    return node.alpha * (node.parent() ? opacityOf(*node.parent()) : 1);
}

std::optional<Point> touchPointOf(const Node& node) {
    const Rect area = takesTouches(&node) ? visibleArea(node) : Rect{};
    if (area.empty())
        return std::nullopt;
    for (const double down : kShares) {
        for (const double across : kShares) {
            // A box at x 100, 200 wide, is tried at 200, 170, 230, 140, 260, 110 and 290.
            const Point point{area.x + area.width * across, area.y + area.height * down};
            if (const Node* hit = Stage::current().hitTest(point); hit && node.contains(hit))
                return point;
        }
    }
    return std::nullopt;
}

} // namespace gw
