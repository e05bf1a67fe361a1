/*
 * Unpacks a zstd-compressed ASTC texture and decodes its blocks to four bytes per texel with
 * astcenc. The constructor keeps the unpacked file, and the decoding methods differ in how much
 * they decode at once and on how many threads. They all end in decodeShare, which needs a context
 * from makeDecoder.
 */
#include "platform/render/AstcImage.h"

#include <algorithm>
#include <astcenc.h>
#include <memory>
#include <stdexcept>
#include <thread>
#include <zstd.h>

namespace gw {
namespace {

constexpr std::size_t kHeaderBytes = 16;
constexpr std::size_t kBlockBytes = 16;
constexpr int kBlockSide = 4;
// A multiple of kBlockSide, so that each band begins on a row of blocks.
constexpr int kBandRows = 256;
constexpr unsigned kMostThreads = 8;

// Blocks cut by the right or bottom edge count in full: 10 by 6 texels take 3 * 2 blocks, 96
// bytes. Given a `top` on a block boundary as the height, it is also the offset of that row's
// blocks.
std::size_t blockBytes(int width, int height) {
    const auto across = [](int texels) {
        return static_cast<std::size_t>((texels + kBlockSide - 1) / kBlockSide);
    };
    return across(width) * across(height) * kBlockBytes;
}

using Context = std::unique_ptr<astcenc_context, decltype(&astcenc_context_free)>;

Context makeDecoder(unsigned threads) {
    astcenc_config config{};
    astcenc_context* context = nullptr;
    if (astcenc_config_init(ASTCENC_PRF_LDR, kBlockSide, kBlockSide, 1, ASTCENC_PRE_FASTEST,
                            ASTCENC_FLG_DECOMPRESS_ONLY, &config) != ASTCENC_SUCCESS ||
        astcenc_context_alloc(&config, threads, &context) != ASTCENC_SUCCESS)
        throw std::runtime_error("cannot start the texture decoder");
    return {context, astcenc_context_free};
}

struct Target {
    void* texels;
    int width, rows;
    bool blueFirst;
};

/// The decoder's threads share the blocks out among themselves.
void decodeShare(astcenc_context* decoder, unsigned thread, std::span<const std::uint8_t> blocks,
                 Target target) {
    static constexpr astcenc_swizzle kRgba{ASTCENC_SWZ_R, ASTCENC_SWZ_G, ASTCENC_SWZ_B, ASTCENC_SWZ_A};
    static constexpr astcenc_swizzle kBgra{ASTCENC_SWZ_B, ASTCENC_SWZ_G, ASTCENC_SWZ_R, ASTCENC_SWZ_A};
    // astcenc takes an array of pointers, one for each slice of depth. With a depth of 1, the
    // address of target.texels serves as that array.
    astcenc_image image{static_cast<unsigned>(target.width), static_cast<unsigned>(target.rows), 1,
                        ASTCENC_TYPE_U8, &target.texels};
    astcenc_decompress_image(decoder, blocks.data(), blocks.size(), &image,
                             target.blueFirst ? &kBgra : &kRgba, thread);
}

} // namespace

AstcImage::AstcImage(std::span<const unsigned char> packed, int width, int height)
    : file_(kHeaderBytes + blockBytes(width, height)), width_(width), height_(height) {
    // On failure zstd returns an error code that is larger than any real size, so this one
    // comparison rejects both damaged data and a texture of another size.
    if (ZSTD_decompress(file_.data(), file_.size(), packed.data(), packed.size()) != file_.size())
        file_.clear();
}

std::span<const std::uint8_t> AstcImage::blocks() const {
    // The header is skipped unread. The min keeps the offset inside an image that the constructor
    // has emptied.
    return std::span(file_).subspan(std::min(kHeaderBytes, file_.size()));
}

std::vector<std::uint8_t> AstcImage::decodeWhole(bool blueFirst) const {
    if (empty())
        return {};
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(width_) * height_ * 4);
    // The temporary context lives until the end of this statement, so it outlasts the decoding.
    decodeShare(makeDecoder(1).get(), 0, blocks(), {texels.data(), width_, height_, blueFirst});
    return texels;
}

AstcImage::Decoder::Decoder() : context_(makeDecoder(1).release()) {}

AstcImage::Decoder::~Decoder() {
    astcenc_context_free(context_);
}

std::vector<std::uint8_t> AstcImage::decodeRows(Decoder& decoder, int top, int rows, bool blueFirst) const {
    if (empty())
        return {};
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(width_) * rows * 4);
    // `rows` may end inside a block only at the bottom of the image, where the rounding up in
    // blockBytes matches the file.
    const auto band = blocks().subspan(blockBytes(width_, top), blockBytes(width_, rows));
    decodeShare(decoder.context_, 0, band, {texels.data(), width_, rows, blueFirst});
    astcenc_decompress_reset(decoder.context_);
    return texels;
}

void AstcImage::decode(bool blueFirst, const BandHandler& handle) const {
    // hardware_concurrency may return 0 when it cannot tell.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads);
    const Context decoder = makeDecoder(threads);
    // One buffer serves all bands, so the handler has to be done with the texels when it returns.
    // A height of 600 comes as 256, 256 and 88 rows.
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(width_) * std::min(height_, kBandRows) * 4);

    for (int top = 0; top < height_; top += kBandRows) {
        const int rows = std::min(kBandRows, height_ - top);
        const auto band = blocks().subspan(blockBytes(width_, top), blockBytes(width_, rows));
        const auto work = [&](unsigned thread) {
            decodeShare(decoder.get(), thread, band, {texels.data(), width_, rows, blueFirst});
        };
        {
            // The calling thread does share 0. The others are joined when this vector goes out of
            // scope, before the context is reset and the band handed over.
            std::vector<std::jthread> others;
            for (unsigned thread = 1; thread < threads; ++thread)
                others.emplace_back(work, thread);
            work(0);
        }
        astcenc_decompress_reset(decoder.get());
        handle(top, rows, texels.data());
    }
}

} // namespace gw
