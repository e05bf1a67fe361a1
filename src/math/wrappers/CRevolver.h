// The nudges that bring a partly visible wild fully into view.
#pragma once

#include "math/wrappers/MathWrapperBase.h"

#include <array>

namespace gw {

class CRevolver : public MathWrapperBase {
public:
    using MathWrapperBase::MathWrapperBase;

    bool isActive() const;
    /// Arms the nudge: the feeder takes its symbols and the matrix becomes the final position.
    void setReelsStop();
    /// Cells to move for each reel: positive is forward, the way the reel spins.
    std::array<int, 5> getSymbolsCount() const;
};

} // namespace gw
