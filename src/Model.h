#pragma once

#include "ModelBase.h"
#include "objects/vo/DovorotVO.h"
#include "objects/vo/VulkanGameVO.h"
#include "utils/Singleton.h"

namespace gw {

/// The one shared game state. Creating it creates the math bridge, and with that the slot maths.
class Model : public ModelBase, public Singleton<Model> {
public:
    Model();

    /// Volcano games won, the volcano not yet picked.
    static constexpr int VULKAN_MODE_BEGIN = 1;
    static constexpr int VULKAN_MODE_PLAY = 2;
    /// Their results on show.
    static constexpr int VULKAN_MODE_END = 3;

    static constexpr int RISK_GAME = 0;
    static constexpr int LOVE_GAME = 1;

    /// The nudges of this stop that have not started yet.
    std::vector<DovorotVO> currentDovorotList;
    /// The top logo shows a hint, and for how many more spin starts.
    bool hintLogoChanged = false;
    int hintLogoTime = 0;
    /// The reels of this stop's expanding wilds; each wild takes one entry off when it strikes its pose.
    std::vector<int> currentWilds;
    VulkanGameVO activeVulkanGame;
    bool wildDrawed = false;
    std::vector<Ptr<Node>> currentWildsObjDrawed;
    /// The free-spin join: how many of the win lines and the volcano holds are still to end.
    int VaWLAnimationStopped = 0;
    /// The reel that may begin its long spin now.
    int currentReelIsFirstSpin = 0;
    /// A bonus is over and its atlases are due for release.
    bool cleanVulkanoFlag = false;
    bool cleanLoveFlag = false;
};

} // namespace gw
