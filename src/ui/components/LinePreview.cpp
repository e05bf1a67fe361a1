#include "ui/components/LinePreview.h"

#include "AssetsMobileBase.h"
#include "Fonts.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace gw {
namespace {
constexpr int imgWidth = 116;
constexpr double kNumberSize = 40;
constexpr double kFrameMargin = 4;
constexpr double kCellGap = 0.5;
constexpr Color kEmptyCell = 0x3D2F37;
/// A light rim keeps the darkest line colours readable.
constexpr double kRim = 1.2;
constexpr double kRimOpacity = 0.8;
} // namespace

LinePreview::LinePreview(const LineVO& line, int reels, int rows) {
    add<TextField>(imgWidth, kNumberSize, std::to_string(line.lineId()), Fonts::kIndicator, kNumberSize);

    const auto grid = addAt({0, kNumberSize});
    const int cell = imgWidth / reels;
    const auto stretch = [&grid](std::string_view picture, const Rect& area) {
        auto image = grid->addAt<Image>(area.origin(), shellPicture(picture));
        image->scaleX = area.width / image->texture.width;
        image->scaleY = area.height / image->texture.height;
        return image;
    };
    stretch("line_frame",
            {-kFrameMargin, -kFrameMargin, imgWidth + 2 * kFrameMargin, cell * rows + 2 * kFrameMargin});
    for (int reel = 0; reel < reels; ++reel)
        for (int row = 0; row < rows; ++row) {
            const auto fill = [&](double inset, Color color, double opacity) {
                const auto image = stretch("line_cell", {reel * cell + inset, row * cell + inset,
                                                         cell - 2 * inset, cell - 2 * inset});
                image->tint = color;
                image->alpha = opacity;
            };
            fill(kCellGap, kEmptyCell, 1);
            if (row == line.geometry.at(reel)) {
                fill(kCellGap, kWhite, kRimOpacity);
                fill(kCellGap + kRim, line.lineColor(), 1);
            }
        }
}

} // namespace gw
