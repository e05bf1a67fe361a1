// Hands the reels their symbols: the stretch of strip that leads up to the stop, then those of a nudge.
// It computes each symbol when asked, and so never allocates.
#pragma once

#include "slotmath/Spin.h"

namespace gw::slotmath {

class Feeder {
public:
    /// Added to every count. A reel pulls five symbols before it reaches the speed at which it can stop.
    static constexpr int kExtraSymbols = 8;

    /// Follows `spin`, which its owner replaces in place.
    explicit Feeder(const Spin& spin) : spin_(spin) {}

    /// To be called before the spin is replaced: the reels set off from its last position.
    void leaveSpin();
    void setSymbolCount(const PerReel<int>& counts);
    /// Loads the nudge's symbols, once; from now on the position is the nudged one.
    void armNudge();

    int remaining(int reel) const { return reel >= 0 && reel < kReels ? remaining_[reel] : 0; }
    /// -1 when the reel has no symbol left.
    int next(int reel);
    Matrix position() const { return nudging_ ? spin_.nudged() : spin_.landed; }

private:
    int nextFlyingBy(int reel);

    const Spin& spin_;
    PerReel<int> remaining_{};
    /// The symbol that entered each reel last.
    PerReel<int> top_{};
    bool nudging_ = false;
};

} // namespace gw::slotmath
