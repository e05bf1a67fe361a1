#pragma once

#include "objects/game/Reel.h"
#include "objects/game/ReelsBase.h"

namespace gw {

/// The five reels side by side, clipped to the game area and built from the slot maths' present window.
class Reels : public ReelsBase {
public:
    Reels();

    void showColumns() override;

private:
    void recreateReels();

    Ptr<Node> columns_;
};

} // namespace gw
