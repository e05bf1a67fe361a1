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
    /// Texels of its page that are all opaque, so that where it shows them it hides what is under it.
    Rect opaqueTexels;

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

/// Pieces of a mesh that follow each other on the stage and are hidden, batched and drawn as one.
struct MeshRun {
    /// The first, which stands for the others in all but its corners.
    Piece piece;
    std::size_t first = 0;
    std::size_t count = 0;
    /// The box around what shows of them.
    Rect shown;
    /// A piece that may hide others or be cut, so that it goes on its own.
    bool alone = false;
};

/// A mesh as last placed on the stage, so that one which stays where it is is not placed again each frame.
struct PlacedMesh {
    /// Four a piece, as they go into a draw list: a frame copies them in runs.
    std::vector<Vertex> corners;
    /// Theirs before the fade, so that a fade need not place the mesh again.
    std::vector<Rgba> unfaded;
    std::vector<MeshRun> runs;
    /// Where it was placed.
    Transform transform;
    std::optional<Rect> clip;
    double alpha = -1;
    bool greyed = false;
    Color tint = kWhite;
    Rect stage;

    /// For when the mesh changes.
    void forget() { alpha = -1; }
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
