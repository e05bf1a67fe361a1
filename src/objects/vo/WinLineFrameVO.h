#pragma once

#include "objects/vo/WinLineBaseVO.h"

namespace gw {

/// The frames around the cells of one winning line: one in the line's colour under a plain one.
class WinLineFrameVO : public Node {
public:
    explicit WinLineFrameVO(const WinLineBaseVO& wl);

    /// The empty middle of every picture of a cell frame, in its design units. It is left out when the
    /// frames are drawn, since without a GPU that would cost as much as the rest of them.
    static constexpr Rect kOpening{56, 56, 144, 144};

    void animateLine(bool animateFlag) { visible = animateFlag; }
};

} // namespace gw
