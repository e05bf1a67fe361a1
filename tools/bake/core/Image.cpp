/*
 * Holds pixels in a packed vector and lends that memory to cairo, so drawing on a canvas changes
 * the image directly. The searches for rectangles and the cutting of regions work on the same
 * pixels without cairo.
 */
#include "bake/core/Image.h"

#include "bake/core/BakeError.h"

#include <algorithm>

namespace gw::bake {
namespace {

constexpr int kMaxSide = 32767; // cairo's limit
constexpr int kPixelBytes = sizeof(uint32_t);

uint32_t alphaOf(uint32_t pixel) {
    return pixel >> 24;
}

} // namespace

Image::Image(int width, int height, std::string_view bytes) : width_(width), height_(height) {
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide)
        throw BakeError("cannot make an image of {} x {} pixels", width, height);
    // New pixels are zero, thus transparent. The copy takes no more than `bytes` holds, so an
    // empty view leaves them so.
    pixels_.resize(static_cast<size_t>(width) * height);
    bytes.copy(reinterpret_cast<char*>(pixels_.data()), pixels_.size() * kPixelBytes);
}

std::string_view Image::bytes() const {
    return {reinterpret_cast<const char*>(pixels_.data()), pixels_.size() * kPixelBytes};
}

bool Image::opaque() const {
    return std::all_of(pixels_.begin(), pixels_.end(), [](uint32_t pixel) { return alphaOf(pixel) == 255; });
}

// Cells are laid out as the blocks of a padded tile are. With a width of 10, a cell of 4 and a
// shift of 1, there are (10 + 1 + 3) / 4 = 3 columns, which start at x = -1, 3 and 7. Positions
// outside the image take the alpha of the nearest edge pixel.
PixelRect Image::opaqueInside(int cell, int shift) const {
    const auto clamped = [](int value, int size) { return std::clamp(value, 0, size - 1); };
    const int columns = (width_ + shift + cell - 1) / cell;
    const int rows = (height_ + shift + cell - 1) / cell;
    const auto opaqueCell = [&](int column, int row) {
        for (int y = row * cell - shift; y < (row + 1) * cell - shift; ++y)
            for (int x = column * cell - shift; x < (column + 1) * cell - shift; ++x)
                if (alphaOf(at(clamped(x, width_), clamped(y, height_))) != 255)
                    return false;
        return true;
    };
    // Row by row, each column's run of opaque cells ending there is a bar; the largest rectangle under
    // those bars is found with a stack of bars of rising height.
    PixelRect largest;
    // The extra last bar stays at 0, which forces every real bar off the stack by the end of a
    // row.
    std::vector<int> heights(static_cast<size_t>(columns) + 1, 0);
    std::vector<int> rising;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            heights[column] = opaqueCell(column, row) ? heights[column] + 1 : 0;
        rising.clear();
        for (int column = 0; column <= columns; ++column) {
            // A bar is measured when one no higher arrives: it reaches right up to `column`, and
            // left to just after the bar below it on the stack. Heights 2 3 1 give area 3 for the
            // middle bar, then 2 x 2 = 4 for the first, and 3 x 1 = 3 once the closing 0 arrives,
            // so 4 wins.
            while (!rising.empty() && heights[rising.back()] >= heights[column]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                // Being strict, this keeps the first of equal areas and never takes a rectangle of
                // height 0.
                if ((column - left) * height > largest.width * largest.height)
                    largest = {left, row - height + 1, column - left, height};
            }
            rising.push_back(column);
        }
    }
    // From cells to pixels, within the image.
    const int left = std::max(largest.x * cell - shift, 0), top = std::max(largest.y * cell - shift, 0);
    const int right = std::min((largest.x + largest.width) * cell - shift, width_);
    const int bottom = std::min((largest.y + largest.height) * cell - shift, height_);
    // With no opaque cell the limits above mean nothing, so the empty case is told by the width.
    return largest.width == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

PixelRect Image::trimmedRect() const {
    // These start inside out, so that left < right holds only after a visible pixel was met. Right
    // and bottom are exclusive: a lone pixel at x = 5 of 10 gives 4 and 7, a width of 3.
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (alphaOf(at(x, y)) == 0)
                continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 2, width_));
            // Rows come in rising order, so the latest one is the lowest and no maximum is needed.
            bottom = std::min(y + 2, height_);
        }
    }
    return left < right ? PixelRect{left, top, right - left, bottom - top} : PixelRect{0, 0, 1, 1};
}

// The constructor of `part` rejects a rectangle without area or beyond the size limit.
Image Image::region(PixelRect rect) const {
    Image part(rect.width, rect.height);
    auto out = part.pixels_.begin();
    for (int y = rect.y; y < rect.y + rect.height; ++y)
        for (int x = rect.x; x < rect.x + rect.width; ++x)
            *out++ = at(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
    return part;
}

Canvas Image::canvas() {
    // The context holds its own reference to the surface, so the temporary handle may go. The
    // pixels still belong to this image.
    return {cairo_create(surface().get()), cairo_destroy};
}

// Saving and restoring keeps the caller's source pattern as it was.
void Image::drawOn(cairo_t* canvas, double x, double y) const {
    cairo_save(canvas);
    cairo_set_source_surface(canvas, surface().get(), x, y);
    cairo_paint(canvas);
    cairo_restore(canvas);
}

std::string Image::toPng() const {
    std::string png;
    const auto append = [](void* out, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (const auto status = cairo_surface_write_to_png_stream(surface().get(), append, &png))
        throw BakeError("cairo: {}", cairo_status_to_string(status));
    return png;
}

Image::Surface Image::surface() const {
    // cairo has no read-only surfaces; only canvas() lets it write.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels_.data()));
    // Pixels of four bytes meet cairo's row alignment, so the rows need no filling between them.
    return {
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width_, height_, width_ * kPixelBytes),
        cairo_surface_destroy};
}

} // namespace gw::bake
