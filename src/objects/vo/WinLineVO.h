#pragma once

#include "objects/vo/WinLineBaseVO.h"

namespace gw {

/// A winning line with a win clip on each of its cells that no wild covers.
class WinLineVO : public WinLineBaseVO {
public:
    using WinLineBaseVO::WinLineBaseVO;

    void animateLine(bool animateFlag, int allFlag) override;

protected:
    void onAddetToStage() override;
};

} // namespace gw
