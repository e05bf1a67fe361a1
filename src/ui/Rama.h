#pragma once

#include "platform/display/Clip.h"

#include <array>

namespace gw {

/// The frame around and between the reels, with its two bushes and the star lines of a long spin.
class Rama : public Node {
public:
    Rama();

    /// Under the frame's stones, for the big volcano to rise in.
    Ptr<Node> volcanoSprite;

    void setVisibleDelims(bool value) { delimiters_->visible = value; }
    /// Outlines one reel with the star lines, or none.
    void setReelStarlined(int reelId, bool val = false);
    /// Rustles the left bush (0) or the right one, unless it still is rustling.
    void animateKust(int num);

    /// The night of the free spins, and back.
    void setFreeGamesRama() { setLook(true); }
    void setNormaRama() { setLook(false); }

private:
    void setLook(bool freeGames);

    Ptr<Node> delimiters_;
    std::array<Ptr<Clip>, 2> bushes_;
    Ptr<Node> starLines_;
};

} // namespace gw
