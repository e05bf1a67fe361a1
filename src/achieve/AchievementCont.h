#pragma once

#include "objects/vo/stats/StatItemBaseVO.h"

#include <deque>

namespace gw {

/// The layer over the game in which level-ups pop up, one after another. Touches pass through it.
class AchievementCont : public Node {
public:
    AchievementCont();

    /// The pop-up shows the level that the ladder holds when its turn comes.
    void showAchievement(const StatItemBaseVO& ach);

private:
    void drawCurrentAchieve();
    void runSides(const StatItemBaseVO& data);
    void runShield(const StatItemBaseVO& data);
    void removeIcon();
    void deleteShields();

    std::deque<const StatItemBaseVO*> currentShowedList;
    bool isAchieveShowed = false;
    Ptr<Node> imgCont;
    Ptr<Node> top, down, shield;
};

} // namespace gw
