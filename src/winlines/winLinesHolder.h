#pragma once

#include "platform/display/Node.h"

namespace gw {

/// A layer of the win-line presentation. It lies over the reels and takes no touches.
class winLinesHolder : public Node {
public:
    winLinesHolder() { touchable = false; }
};

} // namespace gw
