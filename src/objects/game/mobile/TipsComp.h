#pragma once

#include "objects/game/mobile/TipMessageVO.h"
#include "platform/display/Node.h"

namespace gw {

/// One tip on its pad.
class TipsComp : public Node {
public:
    static constexpr double kWidth = 832;

    explicit TipsComp(const TipMessageVO& tipData);
};

} // namespace gw
