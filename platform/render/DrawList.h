#pragma once

#include "platform/render/TexturePage.h"
#include "platform/runtime/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace gw {

struct Vertex {
    /// Stage pixels.
    float x = 0, y = 0;
    /// 0 to 1 across the page, from its top left.
    float u = 0, v = 0;
    /// Premultiplied red, green, blue and alpha; it multiplies the texel. Alpha 0 with colour is additive.
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
};

/// How a run of triangles is drawn. Each change of it costs a draw call.
struct DrawState {
    /// Null for plain colour. The page must outlive the drawing of the list.
    const TexturePage* page = nullptr;
    /// Stage pixels.
    std::optional<Rect> scissor;
    /// Covers all that is under it, so needs no blending.
    bool opaque = false;
    bool greyed = false;

    friend bool operator==(const DrawState&, const DrawState&) = default;
};

struct Batch {
    DrawState state;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// One frame's triangles, back to front. Refilled every frame; it keeps its memory, so it soon stops
/// allocating.
struct DrawList {
    int stageWidth = 0;
    int stageHeight = 0;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;

    void reset(int width, int height);
    /// The corners are top left, top right, bottom left, bottom right.
    void addQuad(const DrawState& state, const std::array<Vertex, 4>& corners);
    /// Quads of one state, four corners each, in the order of `addQuad`.
    void addQuads(const DrawState& state, std::span<const Vertex> corners);
    /// `triangles` counts from the first of `points`.
    void addMesh(const DrawState& state, std::span<const Vertex> points,
                 std::span<const std::uint32_t> triangles);
};

} // namespace gw
