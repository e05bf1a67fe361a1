/*
 * Plays one grow-and-shrink of a glow picture as soon as it is constructed, then releases the
 * node.
 */
#include "ui/components/VolcanoBlink.h"

#include "Assets.h"
#include "platform/display/Image.h"
#include "utils/GamePortingHalper.h"

namespace gw {
namespace {
constexpr Seconds kHalfPulse = 0.1s;
constexpr double kPulseScale = 1.2;
} // namespace

VolcanoBlink::VolcanoBlink() {
    touchable = false;
    const auto img = centered(add<Image>(Assets::getAtlasMain().getTexture("select_effect_bg")));
    // Moving the picture to its own pivot keeps its unscaled top-left corner on this node's
    // origin.
    img->moveTo({img->pivotX, img->pivotY});
    img->tween(kHalfPulse).scale(kPulseScale).repeat(2).reverse().then([this] { release(); });
}

} // namespace gw
