#include "ui/components/LinePreview.h"

#include "Fonts.h"
#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace gw {
namespace {
constexpr int imgWidth = 116;
constexpr double kNumberSize = 40;
constexpr double kOutline = 2;
} // namespace

LinePreview::LinePreview(const LineVO& line, int reels, int rows) {
    add<TextField>(imgWidth, kNumberSize, std::to_string(line.lineId()), Fonts::kIndicator, kNumberSize);

    const auto grid = addAt({0, kNumberSize});
    const int cell = imgWidth / reels;
    grid->add<Shape>()->outline({-kOutline, -kOutline, imgWidth + 2 * kOutline, cell * rows + 2 * kOutline},
                                kOutline, kWhite);
    for (int reel = 0; reel < reels; ++reel)
        grid->addAt<Quad>({reel * cell, line.geometry.at(reel) * cell}, cell, cell, line.lineColor());
}

} // namespace gw
