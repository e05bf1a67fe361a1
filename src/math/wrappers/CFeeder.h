// Hands the reels their symbols one by one, ending on the stop position.
#pragma once

#include "math/wrappers/MathWrapperBase.h"

#include <array>
#include <vector>

namespace gw {

class CFeeder : public MathWrapperBase {
public:
    using MathWrapperBase::MathWrapperBase;

    /// Where the reels stop; the nudged position once the nudge is armed, unless `pre` is set.
    ExtendedMatrix getExtendedMatrix(bool pre = false) const;
    void setSymbolCount(const std::array<int, 5>& counts);
    int getSymbolRemain(int reel) const;
    /// Negative when the reel has no symbol left.
    int getNextSymbol(int reel);
    std::vector<int> getLongSpin() const;

    /// Brings the reels to rest on the same position, sooner.
    void stop();
    /// The hidden rows of the extended matrix: above the window, and below it.
    int getHeadSize() const;
    int getBottomSize() const;
    /// The reels spin on without their counts falling, until `stopLoop`.
    void setLoop();
    void stopLoop();
};

} // namespace gw
