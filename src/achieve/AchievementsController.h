#pragma once

#include "utils/Singleton.h"

#include <string_view>

namespace gw {

/// Counts the game's events into medals and ranks.
class AchievementsController : public Singleton<AchievementsController> {
public:
    /// Level-ups are shown and paid only from the moment the game screen is there.
    bool readyToShow = false;

    void updateAchievement(std::string_view /*_name*/, int /*val*/ = 1) {}
};

} // namespace gw
