// The red/black double-up.
#pragma once

#include "math/wrappers/MathWrapperBase.h"

#include <vector>

namespace gw {

class CRisk : public MathWrapperBase {
public:
    using MathWrapperBase::MathWrapperBase;

    bool isActive() const;
    /// Gambles on black (0) or red (1) and returns the drawn suit: 0 and 1 are red, 2 and 3 black.
    /// Returns -1, and leaves the win alone, when it may not be gambled.
    int registerWin(int choice);
    /// The suits drawn by the latest gambles, newest first; at most nine.
    std::vector<int> getHistory() const;
};

} // namespace gw
