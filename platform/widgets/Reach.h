#pragma once

#include "platform/display/Node.h"

namespace gw {

/// Whether the node is on the stage, and it and all above it are visible and touchable.
inline bool isWithinReach(const Node& control) {
    for (const Node* node = &control; node; node = node->parent())
        if (!node->visible || !node->touchable)
            return false;
    return control.onStage();
}

} // namespace gw
