#pragma once

#include "soak/Finger.h"

namespace gw::soak {

/// The player at their worst: every control and key, enabled or not, at any frame, several in one frame,
/// and presses that begin in one scene and end in the next.
class Hammer {
public:
    Hammer(WatchedApp& app, Finger& finger) : app_(app), finger_(finger) {}

    void burst(int steps);

private:
    void strike();
    Point aim();
    void lift();

    WatchedApp& app_;
    Finger& finger_;
    /// Where the finger is being held down.
    std::optional<Point> down_;
};

} // namespace gw::soak
