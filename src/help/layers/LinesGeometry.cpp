/*
 * Draws previews of the paylines in a grid of eight columns, under a caption.
 */
#include "help/layers/LinesGeometry.h"

#include "ui/components/LinePreview.h"
#include "ui/components/tabs/Caption.h"
#include "utils/LinesConfigurator.h"

#include <algorithm>

namespace gw {
namespace {

constexpr double kHeadingWidth = 200;
constexpr Point kGridAt{10, 50};
constexpr Point kCell{127, 120};
constexpr int kColumns = 8;
constexpr int kMostRows = 4;

} // namespace

void LinesGeometry::onAddetToStage() {
    baseCont->addAt<Caption>({layerWith / 2, 0}, "LINES", kHeadingWidth);

    const auto grid = baseCont->addAt(kGridAt);
    const auto& lines = LinesConfigurator::allLinesList;
    // Lines past the 32nd are left out. With i at 10 the row is 1 and the column 2, which puts the
    // preview at 254, 120 in the grid.
    const int shown = std::min(static_cast<int>(lines.size()), kColumns * kMostRows);
    for (int i = 0; i < shown; ++i) {
        const int row = i / kColumns;
        grid->addAt<LinePreview>({kCell.x * (i % kColumns), kCell.y * row}, lines[i]);
    }
}

} // namespace gw
