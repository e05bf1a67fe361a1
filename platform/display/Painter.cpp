#include "platform/display/Painter.h"

#include "platform/display/Node.h"

#include <algorithm>

namespace gw {
namespace {

/// Below this, nothing would reach an eight-bit channel.
constexpr double kInvisibleAlpha = 0.5 / 255;

Rgba multiplied(Rgba color, Rgba factor) {
    for (std::size_t i = 0; i < factor.size(); ++i)
        color[i] = static_cast<std::uint8_t>((color[i] * factor[i] + 127) / 255);
    return color;
}

void multiply(Piece& piece, Rgba factor) {
    for (Vertex& corner : piece.corners)
        corner.color = multiplied(corner.color, factor);
}

/// Where `part` of the rectangle `from` lies when that is stretched over `to`.
Rect mapped(const Rect& part, const Rect& from, const Rect& to) {
    const double scaleX = to.width / from.width;
    const double scaleY = to.height / from.height;
    return {to.x + (part.x - from.x) * scaleX, to.y + (part.y - from.y) * scaleY, part.width * scaleX,
            part.height * scaleY};
}

} // namespace

const DrawList& Painter::paintTree(const Node& tree, int stageWidth, int stageHeight) {
    batcher_.begin(stageWidth, stageHeight);
    visit(tree);
    return batcher_.finish();
}

void Painter::visit(const Node& node) {
    if (!node.visible || place_.alpha * node.alpha < kInvisibleAlpha || node.scaleX == 0 || node.scaleY == 0)
        return;

    const Place outer = place_;
    place_.transform = outer.transform * node.transform();
    place_.alpha *= std::min(node.alpha, 1.0);
    place_.greyed |= node.greyed;
    if (node.clipRect) {
        const Rect clip = place_.transform.apply(*node.clipRect);
        place_.clip = outer.clip ? outer.clip->intersected(clip) : clip;
    }

    if (!place_.clip || !place_.clip->empty()) {
        if (node.flattened_)
            draw(frozenPicture(node));
        else
            paintContent(node);
    }
    place_ = outer;
}

void Painter::paintContent(const Node& node) {
    node.paint(*this);
    for (const auto& child : node.children_)
        visit(*child);
}

const Mesh& Painter::frozenPicture(const Node& node) {
    if (!node.frozen_)
        node.frozen_ = std::make_unique<Mesh>();
    if (node.frozen_->pieces.empty()) {
        const Place outer = std::exchange(place_, {});
        Mesh* const outerRecording = std::exchange(recording_, node.frozen_.get());
        paintContent(node);
        recording_ = outerRecording;
        place_ = outer;
    }
    return *node.frozen_;
}

Piece Painter::pieceOf(const Texture& picture, const Rect& area, const Rect& texels, Rgba color) {
    if (recording_)
        recording_->keep(picture.page);
    Piece piece = Piece::textured(area, *picture.page, texels, color);
    piece.state.opaque = picture.opaque && color[3] == 255;
    piece.opaqueTexels = picture.opaqueInside.intersected(texels);
    return piece;
}

void Painter::draw(const Texture& picture, Color tint) {
    if (picture)
        draw(pieceOf(picture, picture.placed, picture.region, premultiplied(tint)));
}

void Painter::draw(const Texture& picture, const Rect& part, const Rect& area, Color tint) {
    const Rect shown = part.intersected(picture.placed);
    if (picture && !shown.empty() && !area.empty())
        draw(pieceOf(picture, mapped(shown, part, area), mapped(shown, picture.placed, picture.region),
                     premultiplied(tint)));
}

void Painter::draw(const Texture& picture, const Transform& placement, Rgba color) {
    if (!picture)
        return;
    Piece piece = pieceOf(picture, picture.placed, picture.region, color);
    piece.transform(placement);
    draw(piece);
}

void Painter::draw(const Mesh& mesh, Color tint) {
    if (recording_)
        for (const auto& page : mesh.pages)
            recording_->keep(page);
    const Rgba factor = premultiplied(tint);
    for (Piece piece : mesh.pieces) {
        if (tint != kWhite)
            multiply(piece, factor);
        place(piece);
        if (recording_)
            recording_->pieces.push_back(piece);
        else
            batcher_.addOfMesh(piece);
    }
}

void Painter::draw(const Mesh& mesh, PlacedMesh& placed, Color tint) {
    if (recording_)
        return draw(mesh, tint);
    const Rect stage = batcher_.stage();
    const bool moved = placed.transform != place_.transform || placed.clip != place_.clip ||
                       placed.stage != stage || placed.greyed != place_.greyed || placed.tint != tint ||
                       placed.corners.size() != mesh.pieces.size() * 4;
    // A fade changes only the colours, as long as it keeps the mesh translucent.
    const bool faded = placed.alpha != place_.alpha;
    const bool stillTranslucent = placed.alpha < 1 && place_.alpha < 1;
    if (moved || (faded && !stillTranslucent) || placed.alpha < 0) {
        placed.corners.clear();
        placed.unfaded.clear();
        placed.runs.clear();
        for (std::size_t index = 0; index < mesh.pieces.size(); ++index) {
            Piece piece = mesh.pieces[index];
            recolour(piece, tint);
            for (const Vertex& corner : piece.corners)
                placed.unfaded.push_back(corner.color);
            place(piece);
            placed.corners.insert(placed.corners.end(), piece.corners.begin(), piece.corners.end());
            batcher_.divide(piece, index, placed.runs);
        }
    } else if (faded) {
        // As `place` fades.
        const Rgba opacity = premultiplied(kWhite, place_.alpha);
        for (std::size_t i = 0; i < placed.corners.size(); ++i)
            placed.corners[i].color = multiplied(placed.unfaded[i], opacity);
        for (MeshRun& run : placed.runs)
            for (std::size_t corner = 0; run.alone && corner < run.piece.corners.size(); ++corner)
                run.piece.corners[corner].color = placed.corners[run.first * 4 + corner].color;
    }
    placed.transform = place_.transform;
    placed.alpha = place_.alpha;
    placed.greyed = place_.greyed;
    placed.clip = place_.clip;
    placed.tint = tint;
    placed.stage = stage;
    batcher_.addPlaced(placed);
}

void Painter::draw(Piece piece) {
    place(piece);
    if (recording_)
        recording_->pieces.push_back(piece);
    else
        batcher_.add(piece);
}

void Painter::place(Piece& piece) const {
    piece.transform(place_.transform);
    if (place_.clip)
        piece.clipTo(*place_.clip);
    fade(piece);
    piece.state.greyed |= place_.greyed;
}

void Painter::fade(Piece& piece) const {
    if (place_.alpha < 1) {
        multiply(piece, premultiplied(kWhite, place_.alpha));
        piece.state.opaque = false;
    }
}

void Painter::recolour(Piece& piece, Color tint) {
    if (tint != kWhite)
        multiply(piece, premultiplied(tint));
}

} // namespace gw
