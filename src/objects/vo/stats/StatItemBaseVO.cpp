/*
 * Moves a ladder's count and level together, reports the levels gained, and words the result for
 * the views.
 */
#include "objects/vo/stats/StatItemBaseVO.h"

#include "achieve/AchievementsController.h"

#include <algorithm>
#include <limits>

namespace gw {

void StatItemBaseVO::updateAchievement(int val) {
    // Added in 64 bits, since the sum could overflow an int before the clamp saw it.
    owned = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{owned} + val, 0, std::numeric_limits<int>::max()));

    const int before = currentLevel;
    // One addition may climb several levels: from 0, with totals of 10 and 20, adding 25 reaches
    // level 2 and is reported twice, both times with currentLevel already at 2.
    while (!level().isTop() && owned >= level().lev_total)
        ++currentLevel;
    icons->setFrame(currentLevel);

    for (int crossed = before; crossed < currentLevel; ++crossed)
        AchievementsController::getInstance().achieveLevelUp(*this);
}

std::array<std::string, 2> StatItemBaseVO::titleLines() const {
    const std::string& title = isRank() ? level().lev_name : comment;
    // Cuts at the first separator, so "A B C" becomes "A" and "B C".
    const std::size_t cut = title.find(isRank() ? ' ' : '=');
    return {title.substr(0, cut), title.substr(cut + 1)};
}

std::string StatItemBaseVO::countText() const {
    return std::to_string(owned) + (level().isTop() ? "" : "/" + std::to_string(level().lev_total));
}

std::string StatItemBaseVO::levelText() const {
    return currentLevel == 0 ? "NO RANK" : "RANK " + std::to_string(currentLevel);
}

} // namespace gw
