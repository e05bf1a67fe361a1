#pragma once

#include "platform/runtime/Bitmap.h"

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <span>

namespace gw {

/// One GPU texture, and the way to its pixels, so that it can be made again after a lost context.
class TexturePage {
public:
    /// From an embedded ASTC texture packed with zstd.
    TexturePage(int pageWidth, int pageHeight, std::span<const unsigned char> packed);
    /// From pixels that are asked for only when the page is first drawn.
    TexturePage(int pageWidth, int pageHeight, std::function<Bitmap()> pixels);
    ~TexturePage();
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    const int width;
    const int height;
    const std::span<const unsigned char> compressed;
    const std::function<Bitmap()> source;

    /// The renderer's copy; freed with the page.
    mutable std::shared_ptr<void> uploaded;
    /// Texels that the renderer is decoding ahead of their upload; none if the texture is damaged.
    mutable std::future<std::vector<std::uint8_t>> decoded;
    /// The renderer's upload in steps, while it lasts.
    mutable std::shared_ptr<void> streaming;

    /// How many pages exist, and their size as stored (a byte a texel compressed, four otherwise).
    static std::size_t liveCount();
    static std::size_t liveBytes();
};

} // namespace gw
