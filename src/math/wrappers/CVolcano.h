// The volcano games: free spins with held volcanoes.
#pragma once

#include "math/wrappers/MathWrapperBase.h"

#include <vector>

namespace gw {

class CVolcano : public MathWrapperBase {
public:
    using MathWrapperBase::MathWrapperBase;

    /// The games are won and their first free spin is still to come.
    bool isStarted() const;
    /// From the spin that wins the games until their closing spin is started.
    bool isActive() const;
    int getAddedSpins() const;
    /// One count for each volcano in the window. The first is the one that the player gets.
    std::vector<int> getInitSpins() const;
    /// From the start of the closing free spin until the next paid spin.
    bool isClosing() const;
    bool isMysteryPrize() const;
    /// The pending win as of the latest free spin, the triggering spin's win included.
    Credits getTotalWin() const;
    FinalWinMatrix getFinalWin() const;
};

} // namespace gw
