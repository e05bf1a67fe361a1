/*
 * Rests a dragonfly at a random point and, on request, flies it to another, where it waits for the
 * next launch. Turn and flight run side by side as tweens, and a flag set at launch and cleared on
 * arrival keeps flights from overlapping.
 */
#include "objects/game/DragonFly.h"

#include "Assets.h"
#include "objects/game/MultiClip.h"
#include "utils/FlashVarsData.h"
#include "utils/GamePortingHalper.h"

#include <cmath>

namespace gw {
namespace {

constexpr Seconds kTurn = 0.5s;
constexpr Seconds kFlight = 2s;

Point offStagePoint() {
    // Divided by the stage scale, then cut to whole units.
    const Point point = GamePortingHalper::getRandomPoint();
    return {std::trunc(point.x / FlashVarsData::scaleYState),
            std::trunc(point.y / FlashVarsData::scaleYState)};
}

} // namespace

DragonFly::DragonFly() {
    touchable = false;
    const Atlas& atlas = Assets::getAtlasBGH();
    // Centred, so that it turns on the spot and no wing reaches into the screen while it rests.
    dragonFly = centered(addAt<MultiClip>(
        offStagePoint(), std::vector{make<Clip>(atlas.getTextures("dragonfly_simple_fly_")),
                                     make<Clip>(atlas.getTextures("dragonfly_transform_"))}));
}

void DragonFly::launchDragonfly() {
    if (std::exchange(dragonflyIsFly, true))
        return;
    const Point target = offStagePoint();
    // Mirrored when the target lies to the left: from x 900 to x 100 the scale goes to -1.
    dragonFly->tween(kTurn).scaleX(target.x < dragonFly->x ? -1 : 1);
    dragonFly->tween(kFlight).moveTo(target).then([this] { dragonflyIsFly = false; });
}

} // namespace gw
