#pragma once

#include "math/objects/MathTypes.h"
#include "platform/display/Node.h"

#include <algorithm>

namespace gw {

/// One winning line, and the layer of its symbols' win clips.
class WinLineBaseVO : public Node {
public:
    WinLineBaseVO(int ln, int sc, int sId, std::vector<int> wilds = {})
        : _wilds(std::move(wilds)), lineNumber_(ln), symbolsCount_(sc), symbolId_(sId) {
        touchable = false;
    }

    /// The reels on which a wild stands in.
    std::vector<int> _wilds;
    Credits pay = 0;

    /// 1 to 20.
    int lineNumber() const { return lineNumber_; }
    int symbolsCount() const { return symbolsCount_; }
    int symbolId() const { return symbolId_; }
    bool isWild(int reel) const { return std::find(_wilds.begin(), _wilds.end(), reel) != _wilds.end(); }

    void showSymbols() { visible = true; }
    /// In the first pass a line's clips show only during its turn; later they all stay on.
    static constexpr int kOneAtATime = 2;
    static constexpr int kAllOn = 1;
    virtual void animateLine(bool animateFlag = false, int allFlag = kOneAtATime) = 0;

private:
    int lineNumber_;
    int symbolsCount_;
    int symbolId_;
};

} // namespace gw
