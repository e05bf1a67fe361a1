/*
 * Computes the union and overlap of rectangles, the box around a transformed one, and inverse
 * transforms.
 */
#include "platform/runtime/Geometry.h"

#include <algorithm>
#include <cmath>

namespace gw {

Rect Rect::united(const Rect& other) const {
    // An empty rectangle adds nothing; otherwise its position alone would stretch the box.
    if (empty() || other.empty())
        return empty() ? other : *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Without the clamp, spans 0 to 10 and 15 to 20 would give a width of -5.
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Rect Transform::apply(const Rect& rect) const {
    const Point center = apply(rect.center());
    // A quarter turn (a = 0, b = 1, c = -1, d = 0) makes 40 by 10 into 10 by 40.
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {center.x - width / 2, center.y - height / 2, width, height};
}

Transform Transform::inverse() const {
    constexpr double kOutOfReach = 1e30;
    const double det = a * d - b * c;
    if (det == 0)
        return {0, 0, 0, 0, kOutOfReach, kOutOfReach};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace gw
