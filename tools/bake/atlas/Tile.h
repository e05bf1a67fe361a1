// A picture, padded and compressed to ASTC. Tiles are whole blocks, so a texture is put together from
// them by copying: no block mixes two pictures, and a changed picture is the only one compressed again.
#pragma once

#include "bake/svg/Drawing.h"

namespace gw::bake {

struct Tile {
    static constexpr int kVersion = 1; // part of the cache keys: raise it when the encoding changes
    static constexpr int kBlockSide = 4;
    static constexpr int kBlockBytes = 16;
    static constexpr int kPadding = 1; // repeats the picture's edge, for bilinear sampling

    static Tile encode(const Picture& picture, const Cache& cache);

    int columns() const { return blocksFor(rect.width); }
    int rows() const { return blocksFor(rect.height); }
    static int blocksFor(int texels) { return (texels + 2 * kPadding + kBlockSide - 1) / kBlockSide; }

    PixelRect rect; // the trimmed part of the whole picture
    bool opaque = false;
    PixelRect opaqueInside; // in the trimmed part, for pictures that are not opaque all over
    std::string blocks;
};

} // namespace gw::bake
