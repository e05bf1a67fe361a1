/*
 * Builds the game screen and carries out its bet, autoplay and help controls. A bet handler
 * changes the slot maths first, then a shared follow-up refreshes the meters, takes a pending win
 * and updates the autoplay button. The enabling of spin and the visibility of stop are overridden
 * here, because autoplay and the volcano's mystery prize change the plain rules of the base class.
 * drawUI must have run before the handlers, since they use its layers unchecked.
 */
#include "ui/UIController.h"

#include "Assets.h"
#include "Controller.h"
#include "achieve/AchievementCont.h"
#include "aplay/AutoPlayController.h"
#include "math/MathController.h"
#include "objects/game/Reels.h"
#include "objects/game/minigames/ScreenFader.h"
#include "platform/runtime/Runtime.h"
#include "screens/Game.h"
#include "screens/prototype/GameFSBase.h"
#include "sounds/SoundController.h"
#include "ui/BigWinHolder.h"
#include "ui/Rama.h"
#include "ui/ShadowReels.h"
#include "ui/UIButtonBar.h"
#include "ui/components/DemoMenu.h"
#include "ui/components/LineSelectors.h"
#include "ui/components/LinesGPU.h"
#include "ui/components/LinesVector.h"
#include "ui/components/TopLogo.h"
#include "ui/mobile/UIButtonBarMobile.h"
#include "utils/FlashVarsData.h"

namespace gw {
namespace {

constexpr Point kLargeBarAt{20, 635};
constexpr Point kMobileBarAt{0, 642};
constexpr Point kLogoAt{512, 0};
constexpr Point kWinMeterAt{-1, 0};
constexpr Point kDemoButtonAt{60, 5};
constexpr Point kDemoMenuAt{380, 50};

constexpr const char* kHelpPage = "/grottowhelm-help-page-1";

MathController& math() {
    return MathController::getInstance();
}

AutoPlayController& autoplay() {
    return AutoPlayController::getInstance();
}

} // namespace

// The base class keeps a reference to this chain, not a copy, so the chain must outlive the
// controller.
UIController::UIController() : UIControllerBase(Game::mainGameControllers) {}

// The order of the calls is the drawing order: what is added later lies above. Moving a line
// therefore changes what covers what.
void UIController::drawUI(Node& mainGameScreen) {
    Node& screen = mainGameScreen;
    constexpr Point origin = Model::gameArea.origin();
    // Some of these layers lie over buttons, so they must not take touches themselves.
    const auto untouchableLayer = [&screen, origin] {
        auto layer = screen.addAt(origin);
        layer->touchable = false;
        return layer;
    };
    const bool mobile = FlashVarsData::isMobileUI();

    reelsContainer = untouchableLayer();
    reelsHolder = reelsContainer->add<Reels>();
    // Directly above the reels, so that it dims them but not the win clips, frame and texts added
    // after it.
    shadReels = screen.addAt<ShadowReels>(origin, Model::gameArea.width, Model::gameArea.height);
    screenFader = screen.add<ScreenFader>();
    vulkanHolder = screen.addAt<VulkanHolds>(origin);
    vulkanFirsts = screen.addAt<VulkanHolds>(origin);
    winlinesHolder = screen.addAt<winLinesHolder>(origin);
    bgrRama = screen.add<Rama>();
    girlAndManContainer = untouchableLayer();
    // Two separate questions: the line display depends on the device, the bar on the layout. A
    // device that is no desktop can still have the large bar, which then carries a home button.
    if (FlashVarsData::isDesktop())
        linesHolder = screen.addAt<Lines>(origin);
    else
        linesHolder = screen.addAt<LinesMobile>(origin);
    if (!mobile)
        activeButtonBar = screen.addAt<UIButtonBar>(kLargeBarAt);
    winlinesFrameHolder = screen.addAt<winLinesHolder>(origin);
    // Created in the mobile layout too, only hidden, because linesChanged and setSpinButtonEnabled
    // use it without a check.
    lineSelector = screen.add<LineSelectors>();
    lineSelector->visible = !mobile;
    topLogo = screen.addAt<TopLogo>(kLogoAt);
    lianamanContainer = untouchableLayer();
    bigWinContainer = untouchableLayer();
    particicleSprite = untouchableLayer();
    // The mobile bar goes above the effect layers, whereas the large one lies beneath them.
    if (mobile)
        activeButtonBar = screen.addAt<UIButtonBarMobile>(kMobileBarAt);
    globalBigWin = screen.addAt<BigWinHolder>(kWinMeterAt);
    if (mobile)
        achievementCont = screen.addAt<AchievementCont>(origin);

    if (Model::getInstance().debugMode) {
        const auto button = screen.addAt<Button>(kDemoButtonAt, Assets::getTexture("demobtn"));
        button->name = "demo";
        dmMenu = screen.addAt<DemoMenu>(kDemoMenuAt);
        button->triggered.connect(*dmMenu, [this] { dmMenu->toggle(); });
    }
}

void UIController::setSpinButtonEnabled(bool flg) {
    // Between two automatic spins everything but spin stays as it is. Behind a cover the next one waits, and
    // the game rests as with autoplay paused, so that the page over it can change the bet.
    if (flg && autoplay().autoplayOptions.isStarted && topLevelWrapper->isGameInFront())
        return spinButton->setEnabled(true);

    UIControllerBase::setSpinButtonEnabled(flg);
    if (!flg)
        return;
    // Has to follow the base call, which has just enabled spin: this disables it again if the
    // credit does not cover the bet. Take win and risk are only ever enabled below; a call with
    // false leaves them as they are.
    isBetAvilableCheck();
    if (math().credit_GetWin() != 0 && !Model::getInstance().isWinTaked)
        takeWinButton->setEnabled(true);
    if (math().risk_isActive())
        riskButton->setEnabled(true);
}

void UIController::setStopButtonVisible(bool flg) {
    // The mystery prize's count shows the button itself, when it has grown large enough.
    const bool mystery =
        Model::getInstance().globalGameMode == Model::VULKAN_MODE_END && math().m_volcano.isMysteryPrize();
    // During the mystery prize a request to show is dropped, but one to hide goes through, even
    // with autoplay on. Otherwise both are dropped while autoplay is on, as its buttons occupy the
    // same place.
    if (mystery ? !flg : !autoplay().autoplayOptions.isActivate)
        UIControllerBase::setStopButtonVisible(flg);
}

void UIController::linesPlusHandler() {
    math().bet_NextLines();
    linesChanged();
}

void UIController::linesMinusHandler() {
    math().bet_PrevLines();
    linesChanged();
}

// Bet and lines are both set before the one follow-up, so the meters are refreshed once for the
// two. The lines are muted, as this button has its own sound.
void UIController::maxBetSet() {
    math().bet_SetBets(MainGameObject::maxBet);
    math().bet_SetLines(MainGameObject::maxLines);
    linesChanged(true);
    playGameSound("betmax");
}

void UIController::linesChanged(bool mute) {
    // Copies the new line count from the maths into the game object. Read before this,
    // selectedLines would still be the old count, and the lines and selectors would show that.
    updateInfos();
    const int lines = Model::getInstance().mainGameObject.selectedLines;
    linesHolder->setLines(lines, mute);
    lineSelector->setLinesSelector(lines);
    Controller::getInstance().takeWin(Take::AtOnce, false);
    autoplay().autoplayBtnEnabled(false);
}

void UIController::LineBetPlusHandler() {
    math().bet_NextBets();
    betChanged();
}

void UIController::LineBetMinusHandler() {
    math().bet_PrevBets();
    betChanged();
}

// A win is paid at the coin value it was won at, so these two take it before they change that.
void UIController::denomPlusHandler() {
    Controller::getInstance().takeWin();
    math().credit_NextDenom();
    betChanged();
}

void UIController::denomMinusHandler() {
    Controller::getInstance().takeWin();
    math().credit_PrewDenom();
    betChanged();
}

void UIController::betChanged() {
    playGameSound("add_spin_empy_reel");
    updateInfos();
    // After a line bet step this is where the win is taken. After a coin value step it has been
    // requested already, before the change.
    Controller::getInstance().takeWin();
    autoplay().autoplayBtnEnabled(false);
}

void UIController::autoplayPressed() {
    playGameSound("add_spin_empy_reel");
    // A reference, so the flip changes the shared options, from which autoPlayIsOn then picks the
    // button to show.
    bool& started = autoplay().autoplayOptions.isStarted;
    started = !started;
    // With spin disabled, by a spin that runs or by a bet that the credit does not cover, the button only
    // turns; the next end-of-spin decision goes on from there.
    if (Controller::getInstance().isAtRest() && spinButton->enabled())
        autoplay().autoPlayGo();
    else
        activeButtonBar->autoPlayIsOn();
}

void UIController::showHelp() {
    Runtime& runtime = Runtime::current();
    if (const std::string& server = runtime.settings().contentServer; !server.empty())
        runtime.openUrl(server + kHelpPage);
    else
        topLevelWrapper->goToHelp();
}

} // namespace gw
