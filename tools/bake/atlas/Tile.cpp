/*
 * Turns a picture into a padded tile of compressed blocks. The cache is asked first, under a key
 * made from the unpadded pixels; on a miss the picture is cut out with its padding, rounded up to
 * whole blocks, and compressed by an encoder that belongs to the calling thread.
 */
#include "bake/atlas/Tile.h"

#include "bake/core/BakeError.h"

#include <astcenc.h>

namespace gw::bake {
namespace {

using Encoder = std::unique_ptr<astcenc_context, decltype(&astcenc_context_free)>;

void check(astcenc_error status) {
    if (status != ASTCENC_SUCCESS)
        throw BakeError("astcenc: {}", astcenc_get_error_string(status));
}

Encoder makeEncoder() {
    astcenc_config config;
    check(astcenc_config_init(ASTCENC_PRF_LDR, Tile::kBlockSide, Tile::kBlockSide, 1, ASTCENC_PRE_FAST,
                              ASTCENC_FLG_SELF_DECOMPRESS_ONLY, &config));
    astcenc_context* context = nullptr;
    check(astcenc_context_alloc(&config, 1, &context));
    return {context, astcenc_context_free};
}

std::string compressBlocks(const Image& image) {
    // A context serves one image at a time, so each thread keeps its own and sets it up once.
    thread_local const Encoder encoder = makeEncoder();
    std::string pixels(image.bytes());
    void* slice = pixels.data();
    astcenc_image source = {static_cast<unsigned>(image.width()), static_cast<unsigned>(image.height()), 1,
                            ASTCENC_TYPE_U8, &slice};
    // On a little-endian machine cairo's pixels lie in memory as B, G, R, A, so red and blue are
    // swapped here.
    const astcenc_swizzle fromCairo = {ASTCENC_SWZ_B, ASTCENC_SWZ_G, ASTCENC_SWZ_R, ASTCENC_SWZ_A};
    // Divides evenly, since the caller passes whole blocks: a picture 10 wide gives (10 + 2 + 3) /
    // 4 = 3 columns, 12 texels.
    const size_t blockCount = size_t{source.dim_x} * source.dim_y / Tile::kBlockSide / Tile::kBlockSide;
    std::string blocks(blockCount * Tile::kBlockBytes, '\0');
    check(astcenc_compress_image(encoder.get(), &source, &fromCairo,
                                 reinterpret_cast<uint8_t*>(blocks.data()), blocks.size(), 0));
    // astcenc wants a reset before the context takes its next image.
    check(astcenc_compress_reset(encoder.get()));
    return blocks;
}

} // namespace

Tile Tile::encode(const Picture& picture, const Cache& cache) {
    const Image& image = picture.image;
    Tile tile{{picture.offsetX, picture.offsetY, image.width(), image.height()}, picture.opaque};
    // Compression keeps full alpha exactly only in blocks that have nothing else.
    if (!picture.opaque)
        tile.opaqueInside = image.opaqueInside(kBlockSide, kPadding);
    // The height may be left out because it follows from the width and the byte count.
    tile.blocks = cache.fetch(fmt::format("tile {} {} {}", kVersion, image.width(), image.bytes()), [&] {
        return compressBlocks(
            image.region({-kPadding, -kPadding, tile.columns() * kBlockSide, tile.rows() * kBlockSide}));
    });
    return tile;
}

} // namespace gw::bake
