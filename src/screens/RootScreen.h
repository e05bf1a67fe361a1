#pragma once

#include "platform/display/Node.h"

namespace gw {

/// The side panel, which slides in over the game with one of its four pages.
class RootScreen : public Node {
public:
    static constexpr int OPT_SCR = 1;
    static constexpr int HELP_SCR = 2;
    static constexpr int SHARE_SCR = 3;
    static constexpr int STATS_SCR = 4;

    RootScreen();

    /// Where the game host parks it: never less than a screen's width away.
    const int fullWidth;

    void loadScreen(int type);

private:
    int currentType = HELP_SCR;
};

} // namespace gw
