#pragma once

#include "platform/display/Quad.h"

namespace gw {

/// Dims the reels under what is presented on them.
class ShadowReels : public Node {
public:
    ShadowReels(double w, double h, double alphaF = 0.6) {
        touchable = false;
        alpha = 0;
        add<Quad>(w, h, kBlack, alphaF);
    }

    void show() { fadeTo(1); }
    void hide() { fadeTo(0); }

private:
    static constexpr Seconds kFade = 0.2s;

    void fadeTo(double target) {
        cancelTweens();
        tween(kFade).alpha(target);
    }
};

} // namespace gw
