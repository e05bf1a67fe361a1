#pragma once

#include "platform/display/Node.h"

#include <array>

namespace gw {

/// A coloured rectangle.
class Quad : public Node {
public:
    Quad(double quadWidth, double quadHeight, Color color = kWhite, double opacity = 1)
        : size(quadWidth, quadHeight), corners{color, color, color, color} {
        alpha = opacity;
    }

    Point size;
    /// Top left, top right, bottom left, bottom right.
    std::array<Color, 4> corners;

protected:
    Rect contentRect() const override { return {0, 0, size.x, size.y}; }
    void paint(Painter& painter) const override;
};

} // namespace gw
