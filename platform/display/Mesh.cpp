/*
 * Builds, moves and clips the quadrilaterals that drawing is made of. A piece starts as a plain
 * rectangle, may be given a page and texture coordinates, and is then transformed and clipped in
 * one shared set of coordinates. Clipping cuts the corners themselves where that is exact, and
 * otherwise narrows the piece's scissor. A mesh holds pieces together with the pages that they
 * point to.
 */
#include "platform/display/Mesh.h"

#include <algorithm>
#include <cmath>

namespace gw {
namespace {

/// Moves one end of an edge into the range, and its texture coordinate with it.
void cutEnd(float& end, float& texel, float otherEnd, float otherTexel, double low, double high) {
    const float moved = std::clamp(end, static_cast<float>(low), static_cast<float>(high));
    // An edge from 0 to 10 with texels 0 to 1, cut at 2, starts at texel 0.2. An edge of no length
    // has no slope, and would divide by zero.
    if (moved != end && end != otherEnd)
        texel += (otherTexel - texel) * (moved - end) / (otherEnd - end);
    end = moved;
}

} // namespace

Rgba premultiplied(Color color, double opacity) {
    const double share = std::clamp(opacity, 0.0, 1.0);
    const auto channel = [share](Color value) {
        // The mask drops the channels above. 0xFF8000 at half opacity gives 128, 64, 0 and alpha
        // 128.
        return static_cast<std::uint8_t>(std::lround((value & 0xFF) * share));
    };
    return {channel(color >> 16), channel(color >> 8), channel(color), channel(0xFF)};
}

Piece Piece::plain(const Rect& area, Rgba color) {
    const auto corner = [color](double x, double y) {
        return Vertex{static_cast<float>(x), static_cast<float>(y), 0, 0, color};
    };
    return {{},
            {corner(area.x, area.y), corner(area.right(), area.y), corner(area.x, area.bottom()),
             corner(area.right(), area.bottom())}};
}

Piece Piece::textured(const Rect& area, const TexturePage& page, const Rect& texels, Rgba color) {
    Piece piece = plain(area, color);
    // A bare pointer: the page has to outlive the piece, which is what `Mesh::keep` is for.
    piece.state.page = &page;
    auto& c = piece.corners;
    c[0].u = c[2].u = static_cast<float>(texels.x / page.width);
    c[1].u = c[3].u = static_cast<float>(texels.right() / page.width);
    c[0].v = c[1].v = static_cast<float>(texels.y / page.height);
    c[2].v = c[3].v = static_cast<float>(texels.bottom() / page.height);
    return piece;
}

void Piece::transform(const Transform& by) {
    for (Vertex& corner : corners) {
        const Point moved = by.apply(Point{corner.x, corner.y});
        corner.x = static_cast<float>(moved.x);
        corner.y = static_cast<float>(moved.y);
    }
    // The scissor lies in the same coordinates as the corners, so it has to move with them.
    if (state.scissor)
        state.scissor = by.apply(*state.scissor);
}

Rect Piece::bounds() const {
    const auto& c = corners;
    const auto [left, right] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
    const auto [top, bottom] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
    return {left, top, double{right} - left, double{bottom} - top};
}

bool Piece::upright() const {
    const auto& c = corners;
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[2].x && c[1].x == c[3].x;
}

bool Piece::cuttable() const {
    const auto& c = corners;
    // A cut adjusts positions and texture coordinates but not colours, so a gradient would be
    // squeezed into the part that is left.
    return upright() && c[0].color == c[1].color && c[0].color == c[2].color && c[0].color == c[3].color;
}

void Piece::clipTo(const Rect& clip) {
    auto& c = corners;
    if (!cuttable()) {
        const auto inside = [&clip](const Vertex& corner) { return clip.contains({corner.x, corner.y}); };
        if (!std::all_of(c.begin(), c.end(), inside))
            state.scissor = state.scissor ? state.scissor->intersected(clip) : clip;
        return;
    }
    const auto whole = corners;
    for (std::size_t i = 0; i < c.size(); ++i) {
        // Corners 0 and 3, and 1 and 2, differ in both x and y, so one opposite serves both cuts.
        // It is read from the copy, as `c` changes on the way. A piece wholly outside collapses
        // onto the clip's edge.
        const Vertex& opposite = whole[3 - i];
        cutEnd(c[i].x, c[i].u, opposite.x, opposite.u, clip.x, clip.right());
        cutEnd(c[i].y, c[i].v, opposite.y, opposite.v, clip.y, clip.bottom());
    }
}

void Mesh::keep(const std::shared_ptr<const TexturePage>& page) {
    if (std::find(pages.begin(), pages.end(), page) == pages.end())
        pages.push_back(page);
}

void Mesh::clear() {
    pieces.clear();
    pages.clear();
}

} // namespace gw
