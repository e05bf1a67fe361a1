#pragma once

#include "objects/vo/GameControlChainsVO.h"
#include "platform/display/Node.h"
#include "platform/widgets/Theme.h"

namespace gw {

/// The game screen. It builds the running game, and its one tick drives all that moves frame by frame.
class Game : public Node {
public:
    /// The design stage, which the host centres across the screen.
    static constexpr double kWidth = 1024;

    static inline GameControlChainsVO mainGameControllers;

    Game();

    /// Nothing is touchable unless the game is in front.
    Node* hitTest(Point local) override;
    /// Slides the volume slider in and out as the pointer comes and goes.
    void updateBBar(double dt);

protected:
    void onAddetToStage() override;
    /// The desktop theme goes with the screen, and the widgets made after fall back on the shell's.
    void dispose() override;

private:
    void tick(double dt);
    void rollIdleAnimation();
    void onKey(Key key);
    void onTouch(const Touch& touch);

    /// The kit's desktop theme, on a desktop only.
    std::optional<Theme> _theme;
    /// The pointer is over a sound control, and for how long, up to the slider's delay.
    bool volumeFlag = false;
    double volumeShowCounter = 0;
    bool goAnimate = false;
};

} // namespace gw
