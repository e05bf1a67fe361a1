/*
 * Collects a frame's triangles in one vertex list and one index list, cut into batches that share
 * a drawing state. Each add method extends the last batch or opens a new one, then appends its
 * vertices and indices.
 */
#include "platform/render/DrawList.h"

namespace gw {

void DrawList::reset(int width, int height) {
    stageWidth = width;
    stageHeight = height;
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::addQuad(const DrawState& state, const std::array<Vertex, 4>& corners) {
    addQuads(state, corners);
}

// Every four corners make two triangles that share the edge from corner 1 to corner 2. With 100
// vertices present, the first quad adds the indices 100, 101, 102, 102, 101, 103 and the next
// starts at 104.
void DrawList::addQuads(const DrawState& state, std::span<const Vertex> corners) {
    static constexpr std::array<std::uint32_t, 6> kTwoTriangles{0, 1, 2, 2, 1, 3};
    if (corners.empty())
        return;
    // Only the last batch can be extended: joining an earlier one with the same state would change
    // the order of painting.
    if (batches.empty() || batches.back().state != state)
        batches.push_back({state, static_cast<std::uint32_t>(indices.size()), 0});
    const std::size_t quads = corners.size() / 4;
    batches.back().indexCount += static_cast<std::uint32_t>(quads * kTwoTriangles.size());

    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    std::size_t at = indices.size();
    indices.resize(at + quads * kTwoTriangles.size());
    for (std::size_t quad = 0; quad < quads; ++quad, base += 4)
        for (const std::uint32_t corner : kTwoTriangles)
            indices[at++] = base + corner;
}

void DrawList::addMesh(const DrawState& state, std::span<const Vertex> points,
                       std::span<const std::uint32_t> triangles) {
    if (triangles.empty())
        return;
    if (batches.empty() || batches.back().state != state)
        batches.push_back({state, static_cast<std::uint32_t>(indices.size()), 0});
    batches.back().indexCount += static_cast<std::uint32_t>(triangles.size());

    // Taken before the points are appended, because the triangles count from the mesh's own first
    // point: with 50 vertices present, index 3 becomes 53.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), points.begin(), points.end());
    for (const std::uint32_t index : triangles)
        indices.push_back(base + index);
}

} // namespace gw
