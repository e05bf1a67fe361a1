/*
 * Rasterizes lines by distance and shades them from their own alpha, on premultiplied pixels. Both
 * operations first work out one coverage value per pixel in floats and then mix it into the bytes.
 * A shadow is made from what the bitmap holds at that moment, so lines drawn later cast none.
 * Lengths given by the caller are multiplied by the density before they meet pixels.
 */
#include "platform/display/Canvas.h"

#include "platform/display/Mesh.h"

#include <algorithm>
#include <cmath>

namespace gw {
namespace {

double distanceToSegment(Point point, Point from, Point to) {
    const auto dot = [](Point a, Point b) { return a.x * b.x + a.y * b.y; };
    const Point along = to - from;
    // The nearest point is kept between the two ends, which makes line ends and joins round. A
    // segment of no length would divide zero by zero, so it is treated as a point.
    const double share = from == to ? 0 : std::clamp(dot(point - from, along) / dot(along, along), 0.0, 1.0);
    const Point gap = point - from - along * share;
    return std::sqrt(dot(gap, gap));
}

/// Blurs the rows with a box of any width, whole or not, and turns them into columns: twice blurs both ways.
std::vector<float> blurAndTranspose(const std::vector<float>& values, std::size_t width, double box) {
    const std::size_t height = values.size() / width;
    std::vector<float> result(values.size());
    // `sums[x]` is the total of the values before `x`, so a box of any width costs two lookups per
    // pixel.
    std::vector<double> sums(width + 1);
    for (std::size_t y = 0; y < height; ++y) {
        const float* row = &values[y * width];
        for (std::size_t x = 0; x < width; ++x)
            sums[x + 1] = sums[x] + row[x];
        // The result starts out as zeros, so an empty row is already done.
        if (sums[width] == 0)
            continue;
        // Takes the last value in part. For a row of 1 and 3, the sum up to 1.5 is 1 plus half of
        // 3, which is 2.5. Beyond the row all counts as empty, so the blur fades towards the
        // borders.
        const auto sumUpTo = [&](double edge) {
            edge = std::clamp(edge, 0.0, static_cast<double>(width));
            // At the far edge this stays on the last value and takes it in full, instead of
            // reading past the row.
            const std::size_t whole = std::min(static_cast<std::size_t>(edge), width - 1);
            return sums[whole] + row[whole] * (edge - static_cast<double>(whole));
        };
        for (std::size_t x = 0; x < width; ++x) {
            const double middle = static_cast<double>(x) + 0.5;
            result[x * height + y] =
                static_cast<float>((sumUpTo(middle + box / 2) - sumUpTo(middle - box / 2)) / box);
        }
    }
    return result;
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, double share) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * share));
}

} // namespace

Canvas::Canvas(int pixelWidth, int pixelHeight, double density)
    : bitmap_{pixelWidth, pixelHeight,
              std::vector<std::uint8_t>(static_cast<std::size_t>(pixelWidth) * pixelHeight * 4)},
      density_(density) {}

void Canvas::polyline(std::span<const Point> points, double lineWidth, Color color) {
    // The whole line's coverage comes first, so that the edges at its joins are not laid twice.
    std::vector<float> coverage(bitmap_.rgba.size() / 4);
    const double reach = lineWidth * density_ / 2 + 0.5;
    const auto pixel = [](double at, int count) { return std::clamp(static_cast<int>(at), 0, count); };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point from = points[i - 1] * density_;
        const Point to = points[i] * density_;
        const int left = pixel(std::min(from.x, to.x) - reach, bitmap_.width);
        const int right = pixel(std::max(from.x, to.x) + reach + 1, bitmap_.width);
        const int bottom = pixel(std::max(from.y, to.y) + reach + 1, bitmap_.height);
        for (int y = pixel(std::min(from.y, to.y) - reach, bitmap_.height); y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                float& covered = coverage[static_cast<std::size_t>(y) * bitmap_.width + x];
                covered = std::max(
                    covered, static_cast<float>(reach - distanceToSegment({x + 0.5, y + 0.5}, from, to)));
            }
        }
    }

    const Rgba paint = premultiplied(color);
    for (std::size_t i = 0; i < coverage.size(); ++i)
        if (coverage[i] > 0)
            for (std::size_t c = 0; c < paint.size(); ++c)
                bitmap_.rgba[i * 4 + c] = mix(bitmap_.rgba[i * 4 + c], paint[c], std::min(coverage[i], 1.0F));
}

void Canvas::apply(const DropShadow& shadow) {
    if (bitmap_.empty())
        return;
    std::vector<float> shade(bitmap_.rgba.size() / 4);
    for (std::size_t i = 0; i < shade.size(); ++i)
        shade[i] = static_cast<float>(bitmap_.rgba[i * 4 + 3]) / 255;

    // A box of one pixel leaves the values as they are, so a smaller blur ends up as none.
    const double box = std::max(1.0, shadow.blur * density_);
    // Each blur swaps rows and columns, so the second needs the height as its row length and
    // leaves the picture upright again.
    for (int pass = 0; pass < shadow.quality; ++pass)
        for (const int rowLength : {bitmap_.width, bitmap_.height})
            shade = blurAndTranspose(shade, static_cast<std::size_t>(rowLength), box);

    // Black under premultiplied pixels changes nothing but their alpha.
    for (std::size_t i = 0; i < shade.size(); ++i) {
        std::uint8_t& alpha = bitmap_.rgba[i * 4 + 3];
        // With a shade of 0.25, a strength of 8 and an opacity of 0.5, the product is cut to 1 and
        // the share is 0.5, which lifts an alpha of 0 to 128. Opaque pixels stay at 255.
        if (shade[i] > 0)
            alpha = mix(alpha, 255, std::min(1.0, shade[i] * shadow.strength) * shadow.opacity);
    }
}

} // namespace gw
