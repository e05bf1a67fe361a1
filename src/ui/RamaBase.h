#pragma once

#include "platform/display/Node.h"

namespace gw {

/// The reel frame as the reels, the controllers and the bonus games see it.
class RamaBase : public Node {
public:
    /// Under the frame's stones, for the big volcano to rise in.
    Ptr<Node> volcanoSprite;

    virtual void setVisibleDelims(bool value) = 0;
    /// Outlines one reel with the star lines, or none.
    virtual void setReelStarlined(int reelId, bool val) = 0;
    /// Rustles the left bush (0) or the right one, unless it still is rustling.
    virtual void animateKust(int num) = 0;

    /// The night of the free spins, and back.
    virtual void setFreeGamesRama() = 0;
    virtual void setNormaRama() = 0;
};

} // namespace gw
