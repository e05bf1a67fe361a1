#pragma once

#include "platform/display/Mesh.h"
#include "platform/display/Node.h"

#include <span>

namespace gw {

/// Anti-aliased vector drawing that the GPU redraws every frame. Later strokes lie over earlier ones.
class Shape : public Node {
public:
    /// `softness` widens the edge's fade, in the node's units: a black, soft stroke makes a drop shadow.
    void polyline(std::span<const Point> points, double lineWidth, Color color, double opacity = 1,
                  double softness = 0);
    void roundedRect(const Rect& rect, double radius, Color color, double opacity = 1);
    void clear();

protected:
    Rect contentRect() const override;
    void paint(Painter& painter) const override;

private:
    Mesh mesh_;
    mutable PlacedMesh placed_;
    /// Without the faded edges.
    Rect extent_;
};

} // namespace gw
