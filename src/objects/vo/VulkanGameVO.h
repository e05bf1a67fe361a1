#pragma once

namespace gw {

/// The counters of the running volcano games.
struct VulkanGameVO {
    explicit VulkanGameVO(int games = 0) : allGames(games) {}

    /// The number of the free spin being played.
    int currentGame = 1;
    int allGames;
};

} // namespace gw
