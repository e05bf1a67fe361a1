#pragma once

#include "objects/vo/WinLineFrameVO.h"
#include "platform/display/Image.h"
#include "utils/Singleton.h"

namespace gw {

/// Presents a spin's win: the caveman swings by, the count-up starts, and the winning lines are shown one
/// after another, round and round, until they are hidden.
class WinLineController : public Singleton<WinLineController> {
public:
    enum Mode { MODE_WAIT, MODE_PREPARE, MODE_ANIMATE, MODE_HIDE_WINLINES };

    WinLineController();

    /// Writing MODE_WAIT freezes the cycle where it stands.
    Mode mode = MODE_WAIT;

    /// Presents the model's list of win lines.
    void ShowCurrentWinLines();
    void update(double dt);
    /// Lines, frames and wilds go on the next frame.
    void hideCurrentWinLines() { mode = MODE_HIDE_WINLINES; }
    /// Jumps to the start of the second pass.
    void setSecondRoundAnimation();
    void drawWildsAndAnimate();

private:
    void RunLianaman();
    void lianamanFlyAway();
    void startCountUp(Credits prize);
    void modePrepare();
    void showNextLine();
    void cleanUp();

    std::vector<Ptr<WinLineBaseVO>> animatedLinesList;
    std::vector<Ptr<WinLineFrameVO>> animatedLinesListFrames;
    /// Seconds until the next line, and that line's index.
    double changeAnimateDelay = 0;
    std::size_t currentAnimated = 0;
    int animLevel = WinLineBaseVO::kOneAtATime;
    bool firstRoundAnim = true;
    /// The end of the first pass has been reported.
    bool firstRoundShowed = false;
    Ptr<Image> Lianaman, BigWin;
};

} // namespace gw
