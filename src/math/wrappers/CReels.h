// The spin: deciding it and reading its winning lines.
#pragma once

#include "math/objects/SWinLine.h"
#include "math/wrappers/MathWrapperBase.h"

#include <vector>

namespace gw {

class CReels : public MathWrapperBase {
public:
    using MathWrapperBase::MathWrapperBase;

    /// Decides the next spin, paid or free; its win is pending from here on. A paid spin that the credit
    /// does not cover is refused: the answer is false and the reels come to a window that wins nothing.
    bool start();
    std::vector<SWinLine> getLines() const;
    /// Adds the spin's love-bonus prize to the pending win, once.
    void registerWin();

    /// The visible rows of each reel, from the leftmost.
    std::vector<int> getGeometry() const;
    /// The window where the reels stop; the nudged one once the nudge is armed, unless `pre` is set.
    WindowMatrix getMatrix(bool pre) const;
};

} // namespace gw
