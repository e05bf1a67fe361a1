#pragma once

#include "platform/display/Texture.h"
#include "platform/render/DrawList.h"

namespace gw {

using Rgba = std::array<std::uint8_t, 4>;

/// The colour at that opacity, premultiplied.
Rgba premultiplied(Color color, double opacity = 1);

/// A quadrilateral: all that is drawn is made of these.
struct Piece {
    DrawState state;
    /// Top left, top right, bottom left, bottom right.
    std::array<Vertex, 4> corners;

    /// Of one colour.
    static Piece plain(const Rect& area, Rgba color);
    /// Shows those texels of the page.
    static Piece textured(const Rect& area, const TexturePage& page, const Rect& texels, Rgba color);

    void transform(const Transform& by);
    Rect bounds() const;
    /// Whether it is a rectangle with its sides along the axes, mirrored or not.
    bool upright() const;
    /// Whether a part of it can be drawn as a piece of its own.
    bool cuttable() const;
    /// Leaves only what lies in the rectangle: by cutting where it can, as a scissor costs a draw call.
    void clipTo(const Rect& clip);
};

/// Pieces kept from frame to frame in a node's own coordinates, with the pages that they show.
struct Mesh {
    std::vector<Piece> pieces;
    std::vector<std::shared_ptr<const TexturePage>> pages;

    void keep(const std::shared_ptr<const TexturePage>& page);
    /// Keeps its memory.
    void clear();
};

} // namespace gw
