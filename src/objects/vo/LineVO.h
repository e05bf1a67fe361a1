#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/Xml.h"

#include <vector>

namespace gw {

/// One payline.
class LineVO {
public:
    explicit LineVO(const XmlElement& xml);

    int lineId() const { return _lineId; }
    Color lineColor() const { return _lineColor; }

    /// In design units of the game screen.
    std::vector<Point> path;
    /// The line's row on each reel, 0 at the top.
    std::vector<int> geometry;

private:
    int _lineId;
    Color _lineColor;
};

} // namespace gw
