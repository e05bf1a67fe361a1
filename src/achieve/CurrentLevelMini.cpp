/*
 * Builds the badge's pad, icon and two text lines once, empty, and then fills them from the rank
 * ladder. The constructor does the first fill through update(). Nothing here watches the ladder,
 * so whoever changes the rank has to call update() again.
 */
#include "achieve/CurrentLevelMini.h"

#include "AssetsMobileBase.h"
#include "Fonts.h"
#include "achieve/AchievementsController.h"
#include "utils/GamePortingHalper.h"

namespace gw {
namespace {

constexpr Point kIconAt{42, 41};
constexpr double kIconScale = 0.38;
constexpr std::array<Point, 2> kLinesAt{{{90, 5}, {90, 35}}};
constexpr double kLineWidth = 230;
constexpr double kTextSize = 36;

} // namespace

CurrentLevelMini::CurrentLevelMini() {
    touchable = false;
    add<Image>(shellPicture("small_main_rank_pad"));
    icon_ = addAt<Image>(kIconAt);
    icon_->setScale(kIconScale);
    for (std::size_t i = 0; i < lines_.size(); ++i)
        lines_[i] = addAt<TextField>(kLinesAt[i], kLineWidth, kTextSize, "", Fonts::kClarendon, kTextSize,
                                     kWhite, Align::Left);
    update();
}

void CurrentLevelMini::update() {
    const StatItemBaseVO& ranks = AchievementsController::getInstance().mainProgress;
    icon_->texture = ranks.levelIcon();
    // Centred again after each change of texture, since a picture of another size has another
    // centre.
    GamePortingHalper::centeredPivot(*icon_);
    const auto words = ranks.titleLines();
    for (std::size_t i = 0; i < lines_.size(); ++i)
        lines_[i]->setText(words[i]);
}

} // namespace gw
