#pragma once

#include "objects/game/Reel.h"
#include "objects/vo/RotateOptionsVO.h"

namespace gw {

/// The five reels side by side, clipped to the game area and built from the slot maths' present window.
class Reels : public Node {
public:
    static constexpr RotateOptionsVO rotationConfig{};

    Reels();

    std::vector<Ptr<Reel>> reels;
    /// How many reels have landed a volcano in this spin.
    int bonusSymbolsCounter = 0;

    void update(double dt);
    void startRotate();
    void dovorotGo(const DovorotVO& dvObject) { reels.at(dvObject.reelId)->dovorotGo(dvObject); }
    /// Brings back the column backgrounds, which the bonus reels lack.
    void showColumns();

private:
    void recreateReels();

    Ptr<Node> columns_;
};

} // namespace gw
