#pragma once

namespace gw {

/// How the reels move, in cells and seconds.
struct RotateOptionsVO {
    /// Cruise speed.
    double speedMultip = 12.3;
    /// Speed of a long spin.
    double fastspeedMultip = 18.3;
    /// Acceleration.
    double initMulti = 15;
    /// Starting speed per reel index: the later reels wind up first.
    double initSpeedMulti = -0.5;
    /// Overshoot past the rest position.
    double isStopMulti = 0.3;
    /// The bounce back runs at the speed divided by this.
    double speedMulti = 2;
};

} // namespace gw
