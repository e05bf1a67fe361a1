#pragma once

#include "objects/vo/WinLineBaseVO.h"

namespace gw {

/// The frames around the cells of one winning line: one in the line's colour under a plain one.
class WinLineFrameVO : public Node {
public:
    explicit WinLineFrameVO(const WinLineBaseVO& wl);

    void animateLine(bool animateFlag) { visible = animateFlag; }
};

} // namespace gw
