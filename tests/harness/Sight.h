// What a player can see of the scene tree, and where a finger can reach it.
#pragma once

#include "platform/display/Stage.h"

namespace gw {

/// Calls `visit` for the node and all below it, back to front.
template <typename Visit>
void forEachNode(Node& node, Visit&& visit) {
    visit(node);
    for (const Ptr<Node>& child : node.children())
        forEachNode(*child, visit);
}

/// The part of the stage in which the node's box can appear: empty if it or a node above it is invisible, or
/// if it is clipped away or off the screen.
Rect visibleArea(const Node& node);

/// The product of its own opacity and that of the nodes above it.
double opacityOf(const Node& node);

/// A point of the stage, as central as can be, at which a touch reaches the node or one below it.
std::optional<Point> touchPointOf(const Node& node);

} // namespace gw
