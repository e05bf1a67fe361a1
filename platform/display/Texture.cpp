/*
 * Builds textures whose pixels come from a callback held by their page; a bitmap that exists
 * already takes the same path, with a callback that copies it.
 */
#include "platform/display/Texture.h"

#include <algorithm>
#include <cmath>

namespace gw {

Texture Texture::fromBitmap(Bitmap bitmap) {
    return fromBitmap(std::make_shared<const Bitmap>(std::move(bitmap)));
}

Texture Texture::fromBitmap(std::shared_ptr<const Bitmap> pixels) {
    if (!pixels || pixels->empty())
        return {};
    // Read before the call below, whose arguments may be evaluated in any order, including the
    // move that empties `pixels`.
    const int width = pixels->width, height = pixels->height;
    return deferred(width, height, 1, [pixels = std::move(pixels)](int, int) { return *pixels; });
}

Texture Texture::deferred(double width, double height, double density,
                          std::function<Bitmap(int pixelWidth, int pixelHeight)> pixels) {
    // Part of a texel counts as a whole one, and there is at least one: 10.3 units at density 2
    // make 21 texels, while the region keeps the exact 20.6.
    const int across = std::max(1, static_cast<int>(std::ceil(width * density)));
    const int down = std::max(1, static_cast<int>(std::ceil(height * density)));
    auto page = std::make_shared<const TexturePage>(
        across, down, [across, down, pixels = std::move(pixels)] { return pixels(across, down); });
    return {std::move(page), {0, 0, width * density, height * density}, {0, 0, width, height}, width, height};
}

} // namespace gw
