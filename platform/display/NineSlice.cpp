#include "platform/display/NineSlice.h"

#include "platform/display/Painter.h"

#include <algorithm>

namespace gw {
namespace {

/// One of the nine cells, counted in rows.
Rect cell(std::size_t index, Point size, double corner) {
    const auto cuts = [corner](double length) {
        // A picture that is all corner still needs a sliver to stretch.
        constexpr double kLeastMiddle = 0.5;
        const double margin = std::min(corner, (length - kLeastMiddle) / 2);
        return std::array{0.0, margin, length - margin, length};
    };
    const auto xs = cuts(size.x);
    const auto ys = cuts(size.y);
    const std::size_t column = index % 3;
    const std::size_t row = index / 3;
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

} // namespace

void NineSlice::paint(Painter& painter) const {
    for (std::size_t index = 0; index < 9; ++index)
        painter.draw(texture, cell(index, {texture.width, texture.height}, corner_),
                     cell(index, size, corner_));
}

} // namespace gw
