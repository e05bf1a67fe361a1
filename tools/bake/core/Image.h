// A bitmap in cairo's format: premultiplied 0xAARRGGBB pixels, top row first.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gw::bake {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Draws on an image, which must outlive it.
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

class Image {
public:
    Image() = default;
    // Transparent, or filled from what bytes() gave.
    Image(int width, int height, std::string_view bytes = {});

    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    std::string_view bytes() const;
    bool opaque() const;
    // The largest rectangle of whole cells of opaque pixels, the first cell starting `shift` pixels before
    // the image, where the edge repeats; empty if there is none.
    PixelRect opaqueInside(int cell = 1, int shift = 0) const;

    // The rectangle around all that is visible, with a clear margin of one pixel where there is room,
    // so that edges fade out when the picture is turned or scaled. One pixel if nothing is visible.
    PixelRect trimmedRect() const;

    // Where `rect` reaches outside the image, the pixels of the edge are repeated.
    Image region(PixelRect rect) const;

    Canvas canvas();
    void drawOn(cairo_t* canvas, double x, double y) const;
    std::string toPng() const;

private:
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
    Surface surface() const;

    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

} // namespace gw::bake
