#pragma once

#include "objects/game/ReelBase.h"
#include "objects/vo/RotateOptionsVO.h"

namespace gw {

/// A reel set as the controllers see it: it ticks and places its reels, starts them and passes nudges on.
class ReelsBase : public Node {
public:
    static constexpr RotateOptionsVO rotationConfig{};

    std::vector<Ptr<ReelBase>> reels;
    /// How many reels have landed a volcano in this spin.
    int bonusSymbolsCounter = 0;

    void update(double dt);
    void startRotate();
    void dovorotGo(const DovorotVO& dvObject) { reels.at(dvObject.reelId)->dovorotGo(dvObject); }
    /// Brings back the column backgrounds, which the bonus reels lack.
    virtual void showColumns() = 0;
};

} // namespace gw
