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

    /// Ends the games once the closing spin has been shown. It adds nothing: every free spin's win went
    /// into the pending win as it was played. False before the closing spin.
    bool registerWin();
    /// The total bet at which every free spin is played: that of the spin which won the games.
    Credits getBetPerRotation() const;
    /// The free spins played so far, the current one included.
    int getSpinNumber() const;
    /// The free spins that the games were won with; the closing spin may come before the last of them.
    int getTotalSpins() const;
    int getRemainSpins() const { return getTotalSpins() - getSpinNumber(); }
    /// The held volcanoes, 12 where one is held and 0 elsewhere: as the current free spin found them with
    /// `pre`, else as it left them.
    WindowMatrix getFreezeMatrix(bool pre) const;
};

} // namespace gw
