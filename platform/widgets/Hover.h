#pragma once

#include "platform/display/Node.h"

namespace gw {

/// Whether the pointer rests on an area of the node, in its own coordinates, once the touch has passed. A
/// finger that has lifted, or a touch that was lost, rests nowhere.
inline bool leavesPointerOn(const Node& node, const Touch& touch, const Rect& area) {
    return touch.phase != TouchPhase::Left && touch.phase != TouchPhase::Cancelled &&
           area.contains(node.fromStage(touch.position));
}

/// Swells the node about its middle by `growth`, 1 to let it back, while its position keeps meaning where its
/// unswollen corner stands: a slide of the node goes on as before.
inline void swell(Node& node, double growth) {
    const Point middle = node.bounds().center();
    node.setScale(growth);
    node.pivotX = middle.x * (1 - 1 / growth);
    node.pivotY = middle.y * (1 - 1 / growth);
}

/// How much a thumb swells under the pointer, where the theme shows hover.
constexpr double kThumbHoverGrowth = 1.12;

} // namespace gw
