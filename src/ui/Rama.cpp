/*
 * Builds the reel frame from back to front: delimiters, the volcano layer, the stones, then the
 * bushes. The star lines are made on demand and added last, so they lie over the rest. Free games
 * change the background and fade the bushes, while the stones and delimiters stay as they are.
 */
#include "ui/Rama.h"

#include "Assets.h"
#include "ModelBase.h"
#include "screens/prototype/GameFSBase.h"
#include "ui/RamaComposite.h"
#include "ui/UIController.h"

namespace gw {
namespace {

constexpr Point kDelimitersAt{33, 53};

constexpr Point kLeftBushAt{-105, 310};
constexpr Point kRightBushAt{1129, 400};
constexpr Seconds kBushFade = 0.5s;
constexpr Point kStarLinesAt{10, 55};

} // namespace

Rama::Rama() {
    touchable = false;
    const Atlas& atlas = Assets::getAtlasUI();

    delimiters_ = addAt(kDelimitersAt);
    // Starts at 1 because a delimiter stands at the left edge of its reel and the first reel needs
    // none.
    for (int reel = 1; reel < MainGameObject::reelCount; ++reel)
        delimiters_->addAt<Image>(ModelBase::cellOrigin(reel, 0), atlas.getTexture("razdelitel"));
    delimiters_->flatten();

    volcanoSprite = add();
    add<RamaComposite>();

    const Frames leaves = Assets::getAtlasBGH().getTextures("leaf_animation_");
    bushes_ = {addAt<Clip>(kLeftBushAt, leaves, Play::Once), addAt<Clip>(kRightBushAt, leaves, Play::Once)};
    bushes_.back()->scaleX = -1;
}

void Rama::setReelStarlined(int reelId, bool val) {
    // The old lines go first in both cases, so repeated calls never stack them.
    discard(starLines_);
    if (!val)
        return;
    starLines_ = addAt(kStarLinesAt);
    starLines_->name = "starlines";
    const Frames stars = Assets::getAtlasUI().getTextures("starline_");
    // Reel 2 gets stars at the origins of columns 2 and 3, its left and right edges.
    for (const int seam : {reelId, reelId + 1})
        starLines_->addAt<Clip>(ModelBase::cellOrigin(seam, 0), stars);
}

void Rama::animateKust(int num) {
    if (Clip& bush = *bushes_[num != 0]; !bush.playing())
        bush.restart();
}

void Rama::setLook(bool freeGames) {
    UIController::getInstance().topLevelWrapper->changeBG(freeGames ? 1 : 0);
    for (const auto& bush : bushes_) {
        bush->cancelTweens();
        bush->tween(kBushFade).alpha(freeGames ? 0 : 1);
    }
}

} // namespace gw
