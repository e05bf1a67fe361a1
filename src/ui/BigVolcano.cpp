#include "ui/BigVolcano.h"

#include "ModelBase.h"
#include "objects/game/vulkan/AssetsVulcano.h"
#include "platform/display/Clip.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace gw {
namespace {
constexpr Seconds kRise = 2s;
constexpr double kFirstShake = 15, kShakeDecay = 0.1;
/// The smoke's place from the middle of the volcano's top edge, and the point of its picture that stands
/// there.
constexpr Point kSmokeOffset{-40, -65};
constexpr Point kSmokePivot{170, 215};
/// The reels darken behind it: they are full of volcanoes of the same colours.
constexpr Color kDuskColor = 0x1A0612;
constexpr double kDuskAlpha = 0.6;
} // namespace

BigVolcano::BigVolcano() : holder(add()), cameraShake(kFirstShake) {
    name = "volcano_big";
}

void BigVolcano::onAddetToStage() {
    // The frame is too thin to hide what has not risen yet.
    clipRect = Rect{ModelBase::gameArea.x - x, ModelBase::gameArea.y - y, ModelBase::gameArea.width,
                    ModelBase::gameArea.height};

    const auto dusk = make<Quad>(clipRect->width, clipRect->height, kDuskColor);
    dusk->moveTo(clipRect->origin());
    dusk->alpha = 0;
    insertChild(dusk, 0);
    dusk->tween(kRise / 2).alpha(kDuskAlpha);

    const Atlas& atlas = AssetsVulcano::getAtlasVulkanoBig();
    const auto volcano = holder->add<Image>(atlas.getTexture("volcano_big"));
    volcano->y = volcano->height();
    const auto smoke = holder->addAt<Clip>(Point{volcano->width() / 2, volcano->y} + kSmokeOffset,
                                           atlas.getTextures("volcano_smoke_"));
    smoke->pivotX = kSmokePivot.x;
    smoke->pivotY = kSmokePivot.y;

    volcano->tween(kRise).y(0);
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
        return std::trunc((Runtime::current().cosmetic().unit() - 0.5) * cameraShake);
    };
    holder->moveTo({jolt(), jolt()});
}

} // namespace gw
