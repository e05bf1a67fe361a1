#pragma once

#include "math/objects/MathTypes.h"
#include "sounds/SoundLoop.h"
#include "ui/BigWinShow.h"
#include "ui/controls/UITextFieldShadow.h"

namespace gw {

/// The win meter. As a count passes the big-win levels its plate grows and its sound rises; at the last
/// level the BIG WIN show takes over. When the win is taken, it all falls away to the plain plate again.
class BigWinHolder : public Node {
public:
    static constexpr int kPlain = -1;
    static constexpr int kShowLevel = 4;

    // Set by the count-up.
    /// The running count may reach the BIG WIN show.
    bool showBigWinState = false;
    /// The show's entry is running.
    bool is4LevelAnimate = false;
    /// The meter has already been sent back for this count.
    bool isReturnedToZero = false;

    /// kPlain, or 0 to kShowLevel.
    int level() const { return currentWinStateLevel; }

    /// Follows the amount counted so far.
    void updateWinIndicator(Credits currentMoney);
    void collectComplite();
    /// Sends the meter back to plain, carrying `val` away. Before a bonus a level plate stays up.
    void returnToBasic(std::string val = "", bool beforeBonus = false);

protected:
    void onAddetToStage() override;

private:
    void showLevelPlate(int plateLevel);
    void growNumber(int plateLevel);
    void showBigWin();
    void updateMoneyValue(Credits val);
    void hideBigWin(bool beforeBonus);
    void changePlateToStand();
    void changePlateToKill();
    void showMeterAgain(std::string_view number);

    void fallAwaySoon();
    void winFadeToLevelZero();
    void reinitBigWin();
    void showMainWinImg();

    Ptr<BigWinShow> show_;
    Ptr<Node> indicatorFon;
    Ptr<Image> winIndicator;
    /// The level plate, and the plate shown while the meter returns to plain.
    Ptr<Clip> winIndicatorMC;
    Ptr<Node> revertWinPanel;
    Ptr<UITextField> winTFui;
    Ptr<UITextFieldShadow> winTFuiShadow;

    int currentWinStateLevel = kPlain;
    LoopPtr collectLoop;
    Job loopDC, stopDelCall;
    /// Owns the steps of the way back to plain, so that a new count can cut them short.
    Owner wayBack_;
    bool returning_ = false;
    /// A hide was asked for during the show's entry.
    bool hideBigWinCollision = false;
    std::string currentReturnToBasicMoneyValue;
};

} // namespace gw
