/*
 * Draws all the shadows before the first coloured line, so that no line's shadow darkens another
 * line where they cross.
 */
#include "ui/components/LinesGPU.h"

#include "platform/display/Shape.h"

namespace gw {
namespace {
constexpr double kShadowBlur = 2;
}

void LinesGPU::drawLines(std::vector<Stroke> strokes) {
    const auto shape = add<Shape>();
    for (const Stroke& stroke : strokes)
        shape->polyline(stroke.path, LINE_WIDTH + 2 * kShadowBlur, kBlack, 1, 2 * kShadowBlur);
    for (const Stroke& stroke : strokes)
        shape->polyline(stroke.path, LINE_WIDTH, stroke.color);
}

} // namespace gw
