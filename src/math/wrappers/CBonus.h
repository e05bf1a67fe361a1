// The love bonus of the current spin.
#pragma once

#include "math/objects/SBonusPrize.h"
#include "math/wrappers/MathWrapperBase.h"

#include <vector>

namespace gw {

class CBonus : public MathWrapperBase {
public:
    using MathWrapperBase::MathWrapperBase;

    bool isActive() const;
    /// The boxes of level 0 or 1. The first is the one that the player wins.
    std::vector<SBonusPrize> getPrizes(int level) const;

    /// 1 or 2 for a bonus that has been won, else 0.
    int getLevelCount() const;
    // The player's picks are only recorded: the prize is the first box's whatever is picked, and it
    // reaches the pending win through CReels::registerWin alone.
    /// Records the box picked on the next level still to pick. False for a box that level lacks.
    bool registerWin(int objectIndex);
    /// The level's box has been picked.
    bool isFinished(int level) const;
    /// Every level of the bonus has been picked.
    bool isClosing() const;
    /// The box picked last, or -1.
    int getLastSelection() const;
};

} // namespace gw
