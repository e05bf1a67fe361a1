/*
 * Puts the line's number above a grid that is a node of its own, so cell coordinates start from
 * zero below the number. The frame goes in first and the tinted cells, one per reel, lie over it.
 */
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
} // namespace

LinePreview::LinePreview(const LineVO& line, int reels, int rows) {
    add<TextField>(imgWidth, kNumberSize, std::to_string(line.lineId()), Fonts::kIndicator, kNumberSize);

    const auto grid = addAt({0, kNumberSize});
    // Whole units: five reels give 116 / 5 = 23, so the cells span 115 of the 116.
    const int cell = imgWidth / reels;
    const auto stretch = [&grid](std::string_view picture, const Rect& area) {
        auto image = grid->addAt<Image>(area.origin(), shellPicture(picture));
        image->scaleX = area.width / image->texture.width;
        image->scaleY = area.height / image->texture.height;
        return image;
    };
    stretch("line_frame",
            {-kFrameMargin, -kFrameMargin, imgWidth + 2 * kFrameMargin, cell * rows + 2 * kFrameMargin});
    // The geometry gives the line's row on each reel, counted from 0: row 2 on reel 3 puts the
    // cell at (69, 46).
    for (int reel = 0; reel < reels; ++reel)
        stretch("line_cell", {reel * cell, line.geometry.at(reel) * cell, cell, cell})->tint =
            line.lineColor();
}

} // namespace gw
