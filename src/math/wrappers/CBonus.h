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
};

} // namespace gw
