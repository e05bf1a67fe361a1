#pragma once

#include "platform/display/Clip.h"
#include "platform/widgets/Button.h"

namespace gw {

/// One of the volcanoes among which the player picks the number of free spins.
class VolcanoSelector : public Node {
public:
    VolcanoSelector();

    /// Sent once at most.
    Signal<> pressed;

    /// Lights the volcano; it can be pressed once the glow has faded in.
    void showGlows();
    /// Shows, greyed, the number that the player has missed.
    void drawGameNum(int num);

private:
    void closeOffer();

    Ptr<Button> btn;
    Ptr<Clip> glow;
};

} // namespace gw
