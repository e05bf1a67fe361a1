/*
 * Draws a bar whose fill is a single quad stretched sideways, so the quad's horizontal scale is
 * also the stored ratio.
 */
#include "utils/ProgressBar.h"

#include "platform/display/Shape.h"

#include <algorithm>

namespace gw {
namespace {
constexpr double kInsetShare = 0.2;
constexpr double kBackAlpha = 0.6;
constexpr Color kDarkRed = 0x4D0103;
constexpr Color kLightRed = 0xA20101;
} // namespace

ProgressBar::ProgressBar(double barWidth, double barHeight, Color color, bool background) {
    const double inset = kInsetShare * barHeight;
    if (background)
        add<Shape>()->roundedRect({0, 0, barWidth, barHeight}, inset, kBlack, kBackAlpha);

    // The margin is a fifth of the height on all four sides: 100 by 20 leaves 92 by 12.
    bar_ = addAt<Quad>({inset, inset}, barWidth - 2 * inset, barHeight - 2 * inset, color ? color : kDarkRed);
    if (!color)
        bar_->corners.back() = kLightRed;
    setRatio(0);
}

void ProgressBar::setRatio(double value) {
    bar_->scaleX = std::clamp(value, 0.0, 1.0);
}

} // namespace gw
