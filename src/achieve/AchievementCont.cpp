/*
 * Shows achievements one at a time over the game: two plates slide in from above and below while a
 * shield grows between them. Requests wait in a queue, and isAchieveShowed tells whether a show is
 * running. Each show ends in deleteShields, which starts the next or clears the flag.
 */
#include "achieve/AchievementCont.h"

#include "ModelBase.h"
#include "achieve/ShieldRank.h"
#include "achieve/TopDownPlate.h"
#include "sounds/SoundController.h"
#include "utils/GamePortingHalper.h"

namespace gw {
namespace {

constexpr Point kCentre = ModelBase::CP;
constexpr double kTopAwayY = -300, kTopY = kCentre.y - 165;
constexpr double kDownAwayY = 900, kDownY = kCentre.y + 160;
constexpr double kPlateAwayScale = 0.7;
constexpr double kShieldSeedScale = 0.1;
constexpr double kRankIconScale = 0.9;

constexpr Seconds kSlide = 0.5s;
constexpr Seconds kShieldGrowth = 1s;
constexpr Seconds kShowTime = 4s;

} // namespace

AchievementCont::AchievementCont() : imgCont(add()) {
    touchable = false;
}

void AchievementCont::showAchievement(const StatItemBaseVO& ach) {
    // The queue keeps only the address, so the item has to live until its turn is drawn.
    currentShowedList.push_back(&ach);
    if (!std::exchange(isAchieveShowed, true))
        drawCurrentAchieve();
}

void AchievementCont::drawCurrentAchieve() {
    const StatItemBaseVO& data = *currentShowedList.front();
    currentShowedList.pop_front();

    playBaseSound("get_achievement");
    if (data.level().lev_coin_Prize > 0)
        playBaseSound("resto_cashout");
    runSides(data);
    runShield(data);
    // Counted from the start of the entrance, so the 1 s growth of the shield is part of the 4 s.
    // With the 0.5 s exit, a show lasts 4.5 s.
    after(kShowTime, [this] { removeIcon(); });
}

void AchievementCont::runSides(const StatItemBaseVO& data) {
    using Type = TopDownPlate::Type;
    const bool rank = data.isRank();

    top = imgCont->addAt<TopDownPlate>({kCentre.x, kTopAwayY}, true, rank ? Type::Promoted : Type::Achieved);
    top->setScale(kPlateAwayScale);
    top->tween(kSlide).y(kTopY).scale(1);

    down =
        imgCont->addAt<TopDownPlate>({kCentre.x, kDownAwayY}, false, rank ? Type::Prize : Type::Level,
                                     rank ? std::to_string(data.level().lev_coin_Prize) : data.levelText());
    // It sets out upside down, and turns over on its way.
    down->scaleX = kPlateAwayScale;
    // Going from -0.7 to 1, the vertical scale passes through zero, which is the moment the plate
    // turns over.
    down->scaleY = -kPlateAwayScale;
    down->tween(kSlide).y(kDownY).scale(1);
}

void AchievementCont::runShield(const StatItemBaseVO& data) {
    const auto icon = centered(make<Image>(data.levelIcon()));
    if (data.isRank())
        icon->setScale(kRankIconScale);

    shield = imgCont->addAt<ShieldRank>(kCentre, icon, data.titleLines(), data.isRank());
    shield->setScale(kShieldSeedScale);
    shield->tween(kShieldGrowth, Ease::OutElastic).scale(1);
}

void AchievementCont::removeIcon() {
    shield->tween(kSlide, Ease::OutElastic).scale(0);
    top->tween(kSlide).y(kTopAwayY).scale(kPlateAwayScale);
    // All three exits last kSlide, so one callback, on the last tween started, is enough to clear
    // up after them.
    down->tween(kSlide).y(kDownAwayY).scale(kPlateAwayScale).then([this] { deleteShields(); });
}

void AchievementCont::deleteShields() {
    discard(top);
    discard(down);
    discard(shield);
    // The flag stays set while items wait, so showAchievement just adds to the queue and never
    // starts a second show over this one.
    isAchieveShowed = !currentShowedList.empty();
    if (isAchieveShowed)
        drawCurrentAchieve();
}

} // namespace gw
