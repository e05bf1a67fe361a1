#pragma once

#include "objects/vo/GameControlChainsVO.h"
#include "ui/controls/ITextFieldBase.h"
#include "ui/controls/UIButton.h"
#include "winlines/winLinesHolder.h"

namespace gw {

class AchievementCont;
class BigWinHolder;
class GameFSBase;
class IButtonBar;
class LineSelectorsBase;
class LinesBase;
class MessagesBase;
class RamaBase;
class ReelsBase;
class ScreenFader;
class ShadowReels;
class UISlider;

/// The hub through which everyone reaches the game screen's meters, buttons and layers. Read a slot each
/// time, never keep what is in it: the mobile bar replaces its buttons when the display options change.
class UIControllerBase {
public:
    explicit UIControllerBase(const GameControlChainsVO& chain) : mainControllers(chain) {}
    virtual ~UIControllerBase() = default;

    // Meters in credits, and in money.
    Ptr<ITextFieldBase> winTF, betTF, creditTF, linesTF, linesBetTF;
    Ptr<ITextFieldBase> winTF2, betTF2, cashTF, denominateTF;
    Ptr<MessagesBase> messagesTF;
    Ptr<BigWinHolder> globalBigWin;

    Ptr<RamaBase> bgrRama;
    Ptr<LinesBase> linesHolder;
    Ptr<LineSelectorsBase> lineSelector;
    Ptr<Node> reelsContainer;
    Ptr<ReelsBase> reelsHolder;
    Ptr<ShadowReels> shadReels;
    /// The win clips and expanding wilds, and above the reel frame, the frames around them.
    Ptr<winLinesHolder> winlinesHolder, winlinesFrameHolder;
    Ptr<ScreenFader> screenFader;

    Ptr<UIButton> spinButton, stopButton, takeWinButton, riskButton, maxBetButton;
    /// Autoplay waiting, and running.
    Ptr<UIButton> autoPlayButton, autoPlayButtonOn;
    /// Not on the large bar of a desktop.
    Ptr<UIButton> homeBtn;
    // Only on the large bar of a desktop.
    Ptr<UIButton> muteButton, muteButtonOff, helpButton;
    Ptr<UISlider> volumeSlider;
    // Only in the mobile layout. Left is black, right is red.
    Ptr<UIButton> linesUpBtn, betUpBtn, riskLeftBtn, riskRightBtn, shareButton;
    Ptr<AchievementCont> achievementCont;

    /// The game host, which lives as long as the app.
    GameFSBase* topLevelWrapper = nullptr;
    Ptr<IButtonBar> activeButtonBar;

    /// Refreshes the meters; unless `fast`, from the slot maths.
    void updateInfos(bool fast = false);
    void showWinInMoney();
    void hideWinInMoney();
    void setWinVisible(bool flg);

    /// Whether the credit covers the bet. If not, spin is disabled; if so, and `enabledSpin`, it is
    /// enabled, but only while the game is at rest.
    bool isBetAvilableCheck(bool enabledSpin = false);
    /// Spin, and with it every control that belongs to a game at rest.
    virtual void setSpinButtonEnabled(bool flg = true);
    virtual void setStopButtonVisible(bool flg = true);
    /// Shows the mobile bar's optional buttons by the display options.
    void configureMobileUI();

    void setUIhide(bool flg);
    /// Leads to the share page, with a screenshot that lacks the bar's buttons.
    void shareGo();

protected:
    const GameControlChainsVO& mainControllers;
};

} // namespace gw
