#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

/// Pixels in memory: premultiplied RGBA, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return rgba.empty(); }

    /// Decodes a picture from an untrusted source. Nothing if it is no picture or unreasonably large.
    static std::optional<Bitmap> decode(std::string_view bytes);
    /// Empty if the bitmap is.
    std::string toPng() const;
};

} // namespace gw
