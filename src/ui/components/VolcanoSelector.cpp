/*
 * Fades a volcano picture in as a locked button, which showGlows unlocks once its glow has faded
 * in too. A press and the drawing of a number both end the offer through closeOffer, which locks
 * the button again and drops the glow.
 */
#include "ui/components/VolcanoSelector.h"

#include "Assets.h"
#include "objects/game/vulkan/AssetsVulcano.h"
#include "ui/components/GoldNumber.h"

#include <algorithm>

namespace gw {
namespace {
constexpr Seconds kFadeIn = 0.5s;
constexpr Point kGlowAt{-13, -13};
constexpr Point kNumberAt{96, 45};
constexpr double kNumberSize = 90;
} // namespace

VolcanoSelector::VolcanoSelector() {
    btn = add<Button>(Assets::getAtlasMain().getTexture("select_effect_bg"));
    btn->name = "volcano_selector";
    btn->touchable = false;
    btn->alpha = 0;
    btn->tween(kFadeIn).alpha(1);
    btn->triggered.connect(*this, [this] {
        // The offer closes before the signal goes out, so listeners already find the button
        // locked.
        closeOffer();
        pressed();
    });
}

void VolcanoSelector::showGlows() {
    Frames frames = AssetsVulcano::getAtlasVulkano().getTextures("volcano_select_effect_");
    // The clip is given its frames from last to first.
    std::reverse(frames.begin(), frames.end());
    glow = addAt<Clip>(kGlowAt, std::move(frames));
    glow->touchable = false;
    glow->alpha = 0;
    glow->tween(kFadeIn).alpha(1).then([this] { btn->touchable = true; });
}

void VolcanoSelector::drawGameNum(int num) {
    closeOffer();
    addAt<GoldNumber>(kNumberAt, num, kNumberSize)->greyed = true;
}

void VolcanoSelector::closeOffer() {
    btn->touchable = false;
    discard(glow);
}

} // namespace gw
