#pragma once

#include "ModelBase.h"
#include "platform/display/Quad.h"

namespace gw {

/// The black layer over the reels in which a mini-game plays. Between games it waits above the screen.
class ScreenFader : public Node {
public:
    ScreenFader() {
        constexpr Rect area = ModelBase::gameArea;
        clipRect = area;
        alpha = 0;
        addAt<Quad>(area.origin(), area.width, area.height, kBlack);
        park();
    }

    void park() { y = kParkedY; }

private:
    static constexpr double kParkedY = -768;
};

} // namespace gw
