#include "objects/game/ReelsBase.h"

#include "objects/game/MainGameObject.h"

namespace gw {
namespace {
constexpr int kCell = MainGameObject::S_HEIGHT;
/// A strip that has run further than this would leave a gap, and is drawn at rest instead.
constexpr int kLowestY = 2 * kCell + 100;
} // namespace

void ReelsBase::update(double dt) {
    for (const auto& reel : reels) {
        reel->update(dt);
        const int top = kCell + reel->offset;
        reel->y = top < kLowestY ? top : kCell;
    }
}

void ReelsBase::startRotate() {
    for (const auto& reel : reels)
        reel->startRotate();
}

} // namespace gw
