/*
 * Builds the text in a box centred on x 0 and starts its growth at once, so the number needs no
 * call after construction.
 */
#include "ui/components/GoldNumber.h"

#include "Fonts.h"
#include "objects/game/MainGameObject.h"

namespace gw {
namespace {
constexpr double kWidth = MainGameObject::S_WIDTH;
constexpr Seconds kGrow = 0.5s;
} // namespace

GoldNumber::GoldNumber(std::int64_t value, double size) {
    touchable = false;
    addAt<TextField>({-kWidth / 2, 0}, kWidth, size, std::to_string(value), Fonts::kGold, size,
                     Fonts::kGoldColor);
    setScale(0);
    tween(kGrow, Ease::OutBounce).scale(1);
}

} // namespace gw
