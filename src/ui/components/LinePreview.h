#pragma once

#include "objects/vo/LineVO.h"
#include "platform/display/Node.h"

namespace gw {

/// A small picture of one payline: its number above a grid with the line's cells filled in.
class LinePreview : public Node {
public:
    explicit LinePreview(const LineVO& line, int reels = 5, int rows = 3);
};

} // namespace gw
