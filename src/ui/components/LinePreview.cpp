#include "ui/components/LinePreview.h"

#include "Fonts.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace gw {
namespace {
constexpr int imgWidth = 116;
constexpr double kNumberSize = 40;
constexpr double kOutline = 2;
constexpr double kCellGap = 1;
constexpr double kCellRadius = 4;
constexpr Color kEmptyCell = 0x3D2F37;
/// A light rim keeps the darkest line colours readable.
constexpr double kRim = 1.2;
constexpr double kRimOpacity = 0.8;
} // namespace

LinePreview::LinePreview(const LineVO& line, int reels, int rows) {
    add<TextField>(imgWidth, kNumberSize, std::to_string(line.lineId()), Fonts::kIndicator, kNumberSize);

    const auto grid = addAt<Shape>({0, kNumberSize});
    const int cell = imgWidth / reels;
    grid->outline({-kOutline, -kOutline, imgWidth + 2 * kOutline, cell * rows + 2 * kOutline}, kOutline,
                  kWhite);
    for (int reel = 0; reel < reels; ++reel)
        for (int row = 0; row < rows; ++row) {
            const auto fill = [&](double inset, Color color, double opacity) {
                grid->roundedRect(
                    {reel * cell + inset, row * cell + inset, cell - 2 * inset, cell - 2 * inset},
                    kCellRadius, color, opacity);
            };
            fill(kCellGap, kEmptyCell, 1);
            if (row == line.geometry.at(reel)) {
                fill(kCellGap, kWhite, kRimOpacity);
                fill(kCellGap + kRim, line.lineColor(), 1);
            }
        }
}

} // namespace gw
