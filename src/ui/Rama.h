#pragma once

#include "platform/display/Clip.h"
#include "ui/RamaBase.h"

#include <array>

namespace gw {

/// The frame around and between the reels, with its two bushes and the star lines of a long spin.
class Rama : public RamaBase {
public:
    Rama();

    void setVisibleDelims(bool value) override { delimiters_->visible = value; }
    void setReelStarlined(int reelId, bool val) override;
    void animateKust(int num) override;
    void setFreeGamesRama() override { setLook(true); }
    void setNormaRama() override { setLook(false); }

private:
    void setLook(bool freeGames);

    Ptr<Node> delimiters_;
    std::array<Ptr<Clip>, 2> bushes_;
    Ptr<Node> starLines_;
};

} // namespace gw
