#pragma once

#include "platform/display/Node.h"

namespace gw {

/// One screen of the screen changer.
struct ScreenBaseVO {
    static constexpr int ID_NONE = 0, ID_START_GAME = 1, ID_BUY_COINS = 2, ID_GAME_LOADER = 3,
                         ID_GAME_MAIN = 4, ID_OPTIONS = 5, ID_HELP = 6, ID_STATISTIC = 7;

    Ptr<Node> content;
    int screenTypeID = ID_NONE;
};

} // namespace gw
