#pragma once

#include "platform/display/Batcher.h"

namespace gw {

class Node;

/// Walks the scene tree once and fills a draw list. Nodes draw through it in their own coordinates; it
/// applies the transform, opacity, greying and clipping of their place in the tree.
class Painter {
public:
    const DrawList& paintTree(const Node& tree, int stageWidth, int stageHeight);

    void draw(const Texture& picture, Color tint = kWhite);
    /// Stretches a part of the picture, in its design units, over `area`.
    void draw(const Texture& picture, const Rect& part, const Rect& area, Color tint = kWhite);
    /// Draws the picture moved by `placement`, in a premultiplied colour.
    void draw(const Texture& picture, const Transform& placement, Rgba color);
    void draw(const Mesh& mesh, Color tint = kWhite);
    /// The same, for a mesh that stays put: it is placed only when its place or its pieces change.
    void draw(const Mesh& mesh, PlacedMesh& placed, Color tint = kWhite);
    /// A piece of plain colour, or one whose page the caller keeps.
    void draw(Piece piece);

private:
    /// What a node inherits.
    struct Place {
        Transform transform;
        double alpha = 1;
        bool greyed = false;
        std::optional<Rect> clip;
    };

    void visit(const Node& node);
    void paintContent(const Node& node);
    const Mesh& frozenPicture(const Node& node);
    /// Moves, clips, fades and greys the piece as its place in the tree says.
    void place(Piece& piece) const;
    /// Fades the piece by the opacity of its place.
    void fade(Piece& piece) const;
    static void recolour(Piece& piece, Color tint);
    Piece pieceOf(const Texture& picture, const Rect& area, const Rect& texels, Rgba color);

    Place place_;
    /// Where pieces go while a flattened node is being frozen.
    Mesh* recording_ = nullptr;
    Batcher batcher_;
};

} // namespace gw
