/*
 * Lays out the rank pad, the texts, the bar and the prize once, then fills them from the shared
 * achievement progress. redrawProgress can be called again whenever that progress changes; it
 * creates nothing and just rewrites the kept fields. The order of creation is the order of
 * drawing, so moving a line in the constructor changes what covers what.
 */
#include "ui/components/StatsMainProgress.h"

#include "AssetsMobileBase.h"
#include "Fonts.h"
#include "achieve/AchievementsController.h"
#include "ui/MirroredPair.h"
#include "utils/GamePortingHalper.h"
#include "utils/ProgressBar.h"

namespace gw {
namespace {

constexpr Point kPadAt{0, 6};
constexpr Point kIconAt{70, 74};
constexpr double kIconScale = 0.6;
constexpr Point kTroughSeam{532, 84};
constexpr Rect kBar{141, 95, 782, 29};
constexpr Color kBarColor = 0xFFB52A;
/// A streak of light along the top of the trough, as on a glass tube.
constexpr Rect kGloss{147, 102, 770, 6};
constexpr double kGlossAlpha = 0.22;

// A text is as tall as its box.
constexpr Rect kNameBox{150, 2, 520, 42};
constexpr Rect kLabelBox{150, 44, 120, 42};
constexpr Rect kCountBox{268, 22, 400, 80};
constexpr Rect kPrizeBox{680, 27, 160, 60};
constexpr Color kPrizeColor = 0x8FE84C;
constexpr Point kCoinAt{846, 32};
constexpr Point kArrowAt{898, 42};

} // namespace

StatsMainProgress::StatsMainProgress() {
    // Texts start empty. The box height is also the font size, so a taller box means larger
    // letters.
    const auto addText = [this](const Rect& box, const char* font, Color color = kWhite,
                                Align align = Align::Left) {
        return addAt<TextField>(box.origin(), box.width, box.height, "", font, box.height, color, align);
    };
    addAt<MirroredPair>(kTroughSeam, shellPicture("progress_bar"));
    addAt<Image>(kPadAt, shellPicture("main_rank_pad"));
    addText(kLabelBox, Fonts::kClarendon)->setText("SCORE");
    rangsValues = addText(kCountBox, Fonts::kIndicator);
    rangName = addText(kNameBox, Fonts::kClarendon);

    icon = addChild(AchievementsController::getInstance().mainProgress.icons);
    icon->moveTo(kIconAt);
    icon->setScale(kIconScale);

    progress = addAt<ProgressBar>(kBar.origin(), kBar.width, kBar.height, kBarColor, false);
    // Added after the bar so that the light lies over its filled part too.
    addAt<Quad>(kGloss.origin(), kGloss.width, kGloss.height, kWhite, kGlossAlpha);
    arrow = addAt<Image>(kArrowAt, shellPicture("coin_arrow"));
    coinIcon = addAt<Image>(kCoinAt, shellPicture("coin_big"));
    // Aligned right, so a prize ends at x 840 whatever its length, just short of the coin at 846.
    moneyTXT = addText(kPrizeBox, Fonts::kIndicator, kPrizeColor, Align::Right);
    redrawProgress();
}

void StatsMainProgress::redrawProgress() {
    const StatItemBaseVO& ranks = AchievementsController::getInstance().mainProgress;
    const AchievementLevel& level = ranks.level();
    // Set again on each redraw, which keeps the icon centred on its place even if its size has
    // changed.
    GamePortingHalper::centeredPivot(*icon);
    rangName->setText(level.lev_name);
    rangsValues->setText(ranks.countText());

    // The top rank has no next one, so the bar, the coin and the arrow are hidden and the prize is
    // emptied.
    progress->visible = coinIcon->visible = arrow->visible = !level.isTop();
    if (level.isTop())
        return moneyTXT->setText("");
    // The cast keeps the fraction: 150 owned of 600 fills 0.25 of the bar.
    progress->setRatio(static_cast<double>(ranks.owned) / level.lev_total);
    // The prize is that of the next level. Index currentLevel + 1 relies on the return above for
    // the top rank.
    moneyTXT->setText(std::to_string(ranks.levelsList.at(ranks.currentLevel + 1).lev_coin_Prize));
}

} // namespace gw
