#pragma once

#include "platform/display/Owner.h"
#include "utils/Singleton.h"

namespace gw {

/// Stages the volcano games.
class VulcanController : public Singleton<VulcanController>, public Owner {
public:
    void startVulkanoGame() {}
    /// The next free spin, or the end.
    void nextVulkanGameStepGo() {}
    /// Holds the new volcanoes, then counts the free-spin join down and goes on if that ends it.
    void ShowCurrentVulkanos() {}
    void wildAddNotPlayed() {}
    void finalCollectEnd() {}
    void clearVulkanGameHolds() {}
};

} // namespace gw
