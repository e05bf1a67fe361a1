#pragma once

#include <string>
#include <utility>

namespace gw {

/// One level of a ladder.
struct AchievementLevel {
    AchievementLevel(int num, std::string name, int total, int prize = 0)
        : lev_number(num), lev_name(std::move(name)), lev_total(total), lev_coin_Prize(prize) {}

    int lev_number;
    /// The rank's name; empty for a medal's level.
    std::string lev_name;
    /// The count at which the ladder leaves this level for the next; 0 on the top level.
    int lev_total;
    /// The money paid for reaching this level.
    int lev_coin_Prize;

    bool isTop() const { return lev_total == 0; }
};

} // namespace gw
