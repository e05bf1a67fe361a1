#pragma once

#include "platform/display/Node.h"

namespace gw {

/// Whether the pointer rests on an area of the node, in its own coordinates, once the touch has passed. A
/// finger that has lifted, or a touch that was lost, rests nowhere.
inline bool leavesPointerOn(const Node& node, const Touch& touch, const Rect& area) {
    return touch.phase != TouchPhase::Left && touch.phase != TouchPhase::Cancelled &&
           area.contains(node.fromStage(touch.position));
}

} // namespace gw
