#pragma once

#include "platform/runtime/Bitmap.h"
#include "platform/runtime/Geometry.h"

#include <span>

namespace gw {

/// A black shadow straight under what is drawn.
struct DropShadow {
    double opacity = 1;
    /// The width of the box blur, in design units, and how often it is applied.
    double blur = 4;
    int quality = 1;
    /// Multiplies the blurred coverage: a high strength makes an outline.
    double strength = 1;
};

/// Anti-aliased vector drawing into a transparent bitmap, in design units.
class Canvas {
public:
    Canvas(int pixelWidth, int pixelHeight, double density);

    void polyline(std::span<const Point> points, double lineWidth, Color color);
    /// Lays the shadow under all that has been drawn so far.
    void apply(const DropShadow& shadow);

    const Bitmap& bitmap() const { return bitmap_; }

private:
    Bitmap bitmap_;
    double density_;
};

} // namespace gw
