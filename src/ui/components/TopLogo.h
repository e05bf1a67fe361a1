#pragma once

#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace gw {

/// The plate above the reels: the game's logo, the free-spin counter, or a hint that a bonus is near.
/// Its origin is the middle of its top edge.
class TopLogo : public Node {
public:
    static constexpr int BASIC_LOGO = 0;
    static constexpr int VULKANO_LOGO = 1;
    static constexpr int HLP_BONUS_LOGO = 2;
    static constexpr int HLP_VULKANO_LOGO = 3;

    TopLogo();

    int currentState = BASIC_LOGO;

    /// Slides the old plate up and the new one down.
    void changeLogo(int cState);
    /// Brings the free-spin counters, if they show, up to date.
    void updateGameTexts();

private:
    void dressPlate();
    void addCounters();

    Ptr<Image> logoImage;
    Ptr<TextField> curG, allG;
};

} // namespace gw
