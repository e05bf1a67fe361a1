/*
 * Slides the volcano picture and its smoke up into place while their shared holder jerks about
 * within a shrinking range. Being added to the stage starts it, and the end of the rise stops the
 * quake.
 */
#include "ui/BigVolcano.h"

#include "objects/game/vulkan/AssetsVulcano.h"
#include "platform/display/Clip.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace gw {
namespace {
constexpr Seconds kRise = 2s;
constexpr double kFirstShake = 15, kShakeDecay = 0.1;
/// The smoke's top-left corner from the middle of the volcano's top edge; its picture puts the crater there.
constexpr Point kSmokeOffset{-40, -65};
} // namespace

BigVolcano::BigVolcano() : holder(add()), cameraShake(kFirstShake) {
    name = "volcano_big";
}

void BigVolcano::onAddetToStage() {
    const Atlas& atlas = AssetsVulcano::getAtlasVulkanoBig();
    const auto volcano = holder->add<Image>(atlas.getTexture("volcano_big"));
    volcano->y = volcano->height();
    const auto smoke = holder->addAt<Clip>(Point{volcano->width() / 2, volcano->y} + kSmokeOffset,
                                           atlas.getTextures("volcano_smoke_"));

    volcano->tween(kRise).y(0);
    // The frame job starts as this callback is built, so it shakes during the rise; the callback
    // owns the job, cancels it and then clears the last offset.
    smoke->tween(kRise).y(kSmokeOffset.y).then([this, quake = everyFrame([this](double) {
                                                          shake();
                                                      })]() mutable {
        quake.cancel();
        holder->moveTo({});
    });
}

void BigVolcano::shake() {
    cameraShake = std::max(0.0, cameraShake - kShakeDecay);
    const auto jolt = [this] {
        // With unit() in 0 to 1, a shake of 14.9 gives whole offsets from -7 to 7, and one below 2
        // truncates to 0.
        return std::trunc((Runtime::current().cosmetic().unit() - 0.5) * cameraShake);
    };
    holder->moveTo({jolt(), jolt()});
}

} // namespace gw
