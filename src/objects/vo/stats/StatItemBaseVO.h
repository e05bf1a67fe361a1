#pragma once

#include "objects/vo/stats/AchievementLevel.h"
#include "platform/display/Clip.h"

#include <array>

namespace gw {

/// One ladder, the ranks' or a medal's: a count, and the levels that it climbs.
struct StatItemBaseVO {
    /// A medal's event key; empty for the ranks.
    std::string name;
    /// A medal's caption, two lines joined by "="; empty for the ranks.
    std::string comment;
    int owned = 0;
    /// One frame to a level. The statistics page shows this very clip; other views copy a frame.
    Ptr<Clip> icons;
    std::vector<AchievementLevel> levelsList;
    int currentLevel = 0;

    /// Adds to the count, which stops at the largest int, and reports each level that this reaches.
    void updateAchievement(int val);

    bool isRank() const { return comment.empty(); }
    const AchievementLevel& level() const { return levelsList.at(currentLevel); }
    const Texture& levelIcon() const { return icons->frameTexture(currentLevel); }
    /// The two words of the rank's name, or the two lines of the medal's caption.
    std::array<std::string, 2> titleLines() const;
    /// "170/200"; on the top level, the count alone.
    std::string countText() const;
    /// A medal's level: "NO RANK", then "RANK 1" and so on.
    std::string levelText() const;
};

} // namespace gw
