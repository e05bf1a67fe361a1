/*
 * Hands the strokes to a deferred texture, whose painter draws them in order on a canvas, applies
 * two filters and returns the bitmap.
 */
#include "ui/components/LinesVector.h"

#include "ModelBase.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "utils/FlashVarsData.h"

namespace gw {
namespace {
/// A tight outline, and a soft shade around that.
constexpr DropShadow filterC{.opacity = 1, .blur = 1.2, .quality = 3, .strength = 8};
constexpr DropShadow filterO{.opacity = 0.8, .blur = 12, .quality = 1, .strength = 1};
} // namespace

void LinesVector::drawLines(std::vector<Stroke> strokes) {
    const double density = FlashVarsData::scaleYState;
    // The painter takes the strokes and the density by value, since it can run after drawLines has
    // returned.
    add<Image>(Texture::deferred(ModelBase::gameArea.width, ModelBase::gameArea.height, density,
                                 [density, strokes = std::move(strokes)](int pixelWidth, int pixelHeight) {
                                     Canvas canvas(pixelWidth, pixelHeight, density);
                                     for (const Stroke& stroke : strokes)
                                         canvas.polyline(stroke.path, LINE_WIDTH, stroke.color);
                                     // The order matters: the outline comes first, so that the
                                     // second filter shades the lines and their outline together.
                                     canvas.apply(filterC);
                                     canvas.apply(filterO);
                                     return canvas.bitmap();
                                 }));
}

} // namespace gw
