#pragma once

#include "objects/vo/stats/StatItemBaseVO.h"
#include "platform/display/TextField.h"

namespace gw {

/// A medal's tile on the statistics page: its icon, caption, level and count.
class StatsItemProgressIR : public Node {
public:
    explicit StatsItemProgressIR(const StatItemBaseVO& _data);

    void updateIR();

private:
    const StatItemBaseVO& data;
    Ptr<TextField> ranktxt, progressTxt;
};

} // namespace gw
