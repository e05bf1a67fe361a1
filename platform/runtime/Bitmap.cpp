/*
 * Turns encoded pictures into premultiplied RGBA and back into PNG. Decoding checks the size in
 * the header before SDL_image sees the bytes, converts the result to one pixel layout, then
 * multiplies colour by alpha. Encoding divides the alpha out again, as PNG stores straight colour,
 * and gathers the output in a string through a custom stream.
 */
#include "platform/runtime/Bitmap.h"

#include <SDL_image.h>
#include <climits>
#include <memory>
#include <stb_image.h>

namespace gw {
namespace {

constexpr int kLongestSide = 4096;
constexpr int kMostPixels = 2048 * 2048;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// From the header alone: a few bytes can describe gigabytes, and SDL_image would set them aside.
bool hasSaneSize(std::string_view bytes) {
    int width = 0;
    int height = 0;
    // The order matters: the length must fit an int before the cast, and the sides are bounded
    // before they are multiplied, so the product is at most 16,777,216 and cannot overflow. 4096
    // by 1024 just passes; 4096 by 1025 does not.
    return bytes.size() <= INT_MAX &&
           stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                 static_cast<int>(bytes.size()), &width, &height, nullptr) &&
           width <= kLongestSide && height <= kLongestSide && width * height <= kMostPixels;
}

/// Only formats whose header binds the decoder to a size.
Surface load(std::string_view bytes) {
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    // The IMG_is checks put the stream back where it was, so loading starts at the header again.
    // The 0 leaves closing to `stream`.
    const bool known = stream && (IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()));
    return {known ? IMG_Load_RW(stream.get(), 0) : nullptr, SDL_FreeSurface};
}

// The stream only borrows `bytes`, which must outlive it.
Stream appendingTo(std::string& bytes) {
    Stream stream(SDL_AllocRW(), SDL_RWclose);
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects written, not of bytes.
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

} // namespace

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    if (bytes.empty() || !hasSaneSize(bytes))
        return std::nullopt;
    const Surface loaded = load(bytes);
    if (!loaded)
        return std::nullopt;
    const Surface picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!picture)
        return std::nullopt;

    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const std::uint8_t*>(picture->pixels);
    Bitmap bitmap{picture->w, picture->h, {pixels, pixels + picture->h * picture->pitch}};
    // Adding 127 rounds to nearest: 200 at alpha 128 gives 25,727 / 255 = 100. Alpha itself stays
    // as it is.
    for (std::size_t at = 0; at < bitmap.rgba.size(); at += 4)
        for (std::size_t channel = at; channel < at + 3; ++channel)
            bitmap.rgba[channel] = static_cast<std::uint8_t>((pixels[channel] * pixels[at + 3] + 127) / 255);
    return bitmap;
}

std::string Bitmap::toPng() const {
    if (empty())
        return {};
    std::vector<std::uint8_t> straight = rgba;
    // Alpha 255 needs no division and 0 allows none. 100 at alpha 128 gives 25,564 / 128 = 199, so
    // a round trip can be off by a little. The cap catches colours greater than their alpha, which
    // would not fit a byte.
    for (std::size_t at = 0; at < rgba.size(); at += 4)
        if (const int alpha = rgba[at + 3]; alpha != 0 && alpha != 255)
            for (std::size_t channel = at; channel < at + 3; ++channel)
                straight[channel] =
                    static_cast<std::uint8_t>(std::min(255, (rgba[channel] * 255 + alpha / 2) / alpha));

    // The surface uses the memory of `straight` without copying it, so the vector must live until
    // the PNG is written.
    const Surface picture(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string png;
    if (!picture || IMG_SavePNG_RW(picture.get(), appendingTo(png).get(), 0) != 0)
        return {};
    return png;
}

} // namespace gw
