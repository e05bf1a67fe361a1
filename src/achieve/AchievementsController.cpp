/*
 * Counts an event on the rank ladder and on the matching medal, and turns the levels they reach
 * into pop-ups and coins. Medals are added first; initNewDatas() must then run while readyToShow
 * is still false, or old prizes would be paid again. Later, updateAchievement() changes the
 * ladders inside one held write, and they call back into achieveLevelUp() as they climb.
 */
#include "achieve/AchievementsController.h"

#include "achieve/AchievementCont.h"
#include "filestorage/SaveController.h"
#include "math/IMathController.h"
#include "ui/UIControllerBase.h"
#include "utils/FlashVarsData.h"

#include <algorithm>

namespace gw {

void AchievementsController::addAchieve(StatItemBaseVO item) {
    medals_.push_back(std::move(item));
}

void AchievementsController::initNewDatas() {
    mainProgress.updateAchievement(0);
    for (StatItemBaseVO& medal : medals_)
        medal.updateAchievement(0);
}

void AchievementsController::updateAchievement(std::string_view _name, int val) {
    // Looked up before anything is counted, so an unknown key leaves the rank ladder alone too.
    const auto medal = std::find_if(medals_.begin(), medals_.end(),
                                    [_name](const StatItemBaseVO& ladder) { return ladder.name == _name; });
    if (medal == medals_.end())
        return;
    // A prize saved without the count that earned it would be paid again.
    SaveController::getInstance()->saveTogether([&] {
        mainProgress.updateAchievement(val);
        medal->updateAchievement(val);
        saveCounts();
    });
}

void AchievementsController::saveCounts() const {
    AchieveSave counts{.ownedMain = mainProgress.owned};
    // A medal's place in medals_ is its place in the save, so the order of adding must not change.
    for (std::size_t i = 0; i < medals_.size(); ++i)
        counts.ownedMedals.at(i) = medals_[i].owned;
    SaveController::getInstance()->setAchievesToSave(counts);
}

void AchievementsController::achieveLevelUp(const StatItemBaseVO& ach) const {
    if (!readyToShow)
        return;
    const GameControlChainsVO* game = FlashVarsData::currentGameKeyChain;
    if (game && game->uiController->achievementCont)
        game->uiController->achievementCont->showAchievement(ach);

    const int prize = ach.level().lev_coin_Prize;
    if (prize <= 0)
        return;
    SaveController::getInstance()->addBuyedMoney(prize);
    if (game && game->mathController) {
        game->mathController->addMoney(prize, false);
        game->uiController->updateInfos();
    }
}

} // namespace gw
