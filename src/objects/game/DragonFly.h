#pragma once

#include "platform/display/Node.h"

namespace gw {

/// A dragonfly that now and then crosses the screen, from one point outside it to another.
class DragonFly : public Node {
public:
    DragonFly();

    /// Does nothing during a flight.
    void launchDragonfly();

private:
    Ptr<Node> dragonFly;
    bool dragonflyIsFly = false;
};

} // namespace gw
