/*
 * Builds the whole set in the constructor: the column pictures share one node, and the reels are
 * laid over it, each with its own row of the matrix from the slot maths.
 */
#include "objects/game/Reels.h"

#include "Assets.h"
#include "math/MathController.h"

namespace gw {
namespace {
constexpr Seconds kColumnsFade = 0.5s;
} // namespace

Reels::Reels() {
    touchable = false;
    clipRect = Rect{0, 0, Model::gameArea.width, Model::gameArea.height};
    recreateReels();
}

void Reels::recreateReels() {
    // All columns under all strips: two batches in place of ten.
    columns_ = add();
    // In VULKAN_MODE_PLAY the columns start transparent, and showColumns fades them in later.
    columns_->alpha = Model::getInstance().globalGameMode == Model::VULKAN_MODE_PLAY ? 0 : 1;
    const Texture column = Assets::getAtlasUI().getTexture("reel");
    const ExtendedMatrix matrix = MathController::getInstance().getExtendedMatrix();
    for (int i = 0; i < MainGameObject::reelCount; ++i) {
        const double left = Model::cellOrigin(i, 0).x;
        columns_->addAt<Image>({left + (MainGameObject::S_WIDTH - column.width) / 2, 0}, column);
        // S_HEIGHT is the rest height that ReelsBase::update also gives a reel whose offset is 0.
        reels.push_back(addAt<Reel>({left, MainGameObject::S_HEIGHT}, i, matrix[i]));
    }
}

void Reels::showColumns() {
    columns_->tween(kColumnsFade).alpha(1);
}

} // namespace gw
