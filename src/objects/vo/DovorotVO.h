#pragma once

#include <functional>

namespace gw {

/// An order to nudge one reel.
struct DovorotVO {
    /// The way the reel spins: new symbols enter at the top.
    static constexpr int FORWARD = 1;
    static constexpr int BACKWARD = -1;

    int reelId = 0;
    int symCount = 0;
    int direction = FORWARD;
    /// Called when the nudge has fed all its symbols; may be empty.
    std::function<void()> resultFunction;
    /// Of two nudges only the main one is heard.
    bool mainObject = false;
};

} // namespace gw
