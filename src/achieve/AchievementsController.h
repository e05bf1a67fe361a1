#pragma once

#include "objects/vo/stats/StatItemBaseVO.h"
#include "utils/Singleton.h"

#include <deque>
#include <string_view>

namespace gw {

class CurrentLevelMini;

/// Counts the game's events into medals and ranks, saves the counts and pays the ranks' prizes.
/// Levels are never saved: they follow from the counts.
class AchievementsController : public Singleton<AchievementsController> {
public:
    /// The rank ladder, which counts the events of all medals together.
    StatItemBaseVO mainProgress;
    /// Level-ups are shown and paid only from the moment the game screen is there.
    bool readyToShow = false;
    /// The launcher's rank badge, for those who have to refresh it.
    std::weak_ptr<CurrentLevelMini> currentMiniLevel;

    void addAchieve(StatItemBaseVO item);
    const StatItemBaseVO& getAchieveItemAt(std::size_t idx) const { return medals_.at(idx); }
    /// Regains the levels that the saved counts have earned.
    void initNewDatas();

    /// Counts an event under a medal's key; any other key counts nothing.
    void updateAchievement(std::string_view _name, int val = 1);
    /// A ladder calls this for each level that it reaches.
    void achieveLevelUp(const StatItemBaseVO& ach) const;

private:
    void saveCounts() const;

    /// Views keep references to the ladders, so these must never move.
    std::deque<StatItemBaseVO> medals_;
};

} // namespace gw
