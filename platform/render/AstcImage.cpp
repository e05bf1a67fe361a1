#include "platform/render/AstcImage.h"

#include <algorithm>
#include <astcenc.h>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <zstd.h>

namespace gw {
namespace {

constexpr std::size_t kHeaderBytes = 16;
constexpr std::size_t kBlockBytes = 16;
constexpr int kBlockSide = 4;
constexpr int kBandRows = 64;
constexpr unsigned kMostThreads = 8;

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
    astcenc_image image{static_cast<unsigned>(target.width), static_cast<unsigned>(target.rows), 1,
                        ASTCENC_TYPE_U8, &target.texels};
    astcenc_decompress_image(decoder, blocks.data(), blocks.size(), &image,
                             target.blueFirst ? &kBgra : &kRgba, thread);
}

} // namespace

AstcImage::AstcImage(std::span<const unsigned char> packed, int width, int height)
    : file_(kHeaderBytes + blockBytes(width, height)), width_(width), height_(height) {
    if (ZSTD_decompress(file_.data(), file_.size(), packed.data(), packed.size()) != file_.size())
        file_.clear();
}

std::span<const std::uint8_t> AstcImage::blocks() const {
    return std::span(file_).subspan(std::min(kHeaderBytes, file_.size()));
}

std::vector<std::uint8_t> AstcImage::decodeWhole(bool blueFirst) const {
    if (empty())
        return {};
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(width_) * height_ * 4);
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
    const auto band = blocks().subspan(blockBytes(width_, top), blockBytes(width_, rows));
    decodeShare(decoder.context_, 0, band, {texels.data(), width_, rows, blueFirst});
    astcenc_decompress_reset(decoder.context_);
    return texels;
}

void AstcImage::decode(bool blueFirst, const BandHandler& handle) const {
    if (empty())
        return;
    const int bands = (height_ + kBandRows - 1) / kBandRows;
    const auto rowsOf = [this](int band) { return std::min(kBandRows, height_ - band * kBandRows); };
    // Each thread decodes whole bands with a decoder of its own, while this one hands over the bands that
    // are done, in order. A thread stays a few bands ahead at most.
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<std::vector<std::uint8_t>> decoded;
        int next = 0;
        int handed = 0;
    } shared;
    shared.decoded.resize(static_cast<std::size_t>(bands));
    const auto threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads));
    const int ahead = 2 * threads;

    const auto work = [&] {
        Decoder decoder;
        std::unique_lock lock(shared.mutex);
        while (shared.next < bands) {
            const int band = shared.next++;
            shared.changed.wait(lock, [&] { return band < shared.handed + ahead; });
            lock.unlock();
            auto texels = decodeRows(decoder, band * kBandRows, rowsOf(band), blueFirst);
            lock.lock();
            shared.decoded[static_cast<std::size_t>(band)] = std::move(texels);
            shared.changed.notify_all();
        }
    };
    std::vector<std::jthread> workers;
    for (int thread = 0; thread < std::min(threads, bands); ++thread)
        workers.emplace_back(work);

    for (int band = 0; band < bands; ++band) {
        std::vector<std::uint8_t> texels;
        {
            std::unique_lock lock(shared.mutex);
            auto& slot = shared.decoded[static_cast<std::size_t>(band)];
            shared.changed.wait(lock, [&] { return !slot.empty(); });
            texels = std::move(slot);
        }
        handle(band * kBandRows, rowsOf(band), texels.data());
        const std::scoped_lock lock(shared.mutex);
        ++shared.handed;
        shared.changed.notify_all();
    }
}

} // namespace gw
