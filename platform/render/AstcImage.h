#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

struct astcenc_context;

namespace gw {

/// A baked texture, unpacked from zstd: ASTC in 4x4 blocks, which it can decode for a GPU that cannot.
class AstcImage {
public:
    /// Empty unless the bytes hold a texture of this size.
    AstcImage(std::span<const unsigned char> packed, int width, int height);

    bool empty() const { return file_.empty(); }
    std::span<const std::uint8_t> blocks() const;

    /// Hands over RGBA, or BGRA, a band of rows at a time, so that the whole is never in memory twice.
    using BandHandler = std::function<void(int top, int rows, const std::uint8_t* texels)>;
    void decode(bool blueFirst, const BandHandler& handle) const;
    /// All of it at once, on the calling thread alone.
    std::vector<std::uint8_t> decodeWhole(bool blueFirst) const;

    /// For one thread, which keeps it between images: it is slow to make.
    class Decoder {
    public:
        Decoder();
        ~Decoder();
        Decoder(const Decoder&) = delete;
        Decoder& operator=(const Decoder&) = delete;

    private:
        friend class AstcImage;
        astcenc_context* context_;
    };
    /// Rows from `top`, which is a multiple of the block's side, on the calling thread alone.
    std::vector<std::uint8_t> decodeRows(Decoder& decoder, int top, int rows, bool blueFirst) const;

private:
    std::vector<std::uint8_t> file_;
    int width_;
    int height_;
};

} // namespace gw
