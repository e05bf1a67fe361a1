/*
 * Takes a spin through the phases Rest, Spin and, when one is won, Bonus. startReelsSpin resets
 * the model's counters and sets the reels turning; spinStop gathers nudges, hints and winning
 * lines, then hands over to StopOperationBufferStep, which handles one stage a call: nudges,
 * wilds, then lines. In normal play, once the line show and the win's collecting have both
 * reported, checkAfterWinLineBonuses opens a bonus or comes to rest and lets autoplay go on.
 * endBonus leads from a bonus back to rest.
 */
#include "Controller.h"

#include "aplay/AutoPlayController.h"
#include "collect/CollectUtil.h"
#include "math/MathController.h"
#include "objects/game/ReelsBase.h"
#include "objects/game/vulkan/AssetsVulcano.h"
#include "objects/game/vulkan/VulcanController.h"
#include "platform/runtime/Log.h"
#include "sounds/SoundController.h"
#include "ui/IButtonBar.h"
#include "ui/ShadowReels.h"
#include "ui/UIController.h"
#include "ui/components/LinesBase.h"
#include "ui/components/MessagesBase.h"
#include "ui/components/TopLogo.h"
#include "ui/components/VolcanoBlink.h"
#include "winlines/WinLineController.h"

namespace gw {
namespace {
/// A hint stays through the next spin and goes when the one after it starts.
constexpr int kHintSpins = 2;
// Two counters in the model start each spin at this number. What follows waits for the call that
// brings its counter to zero, so the two parties may finish in either order.
constexpr int kJoinParties = 2;
} // namespace

Controller::Controller()
    : model(Model::getInstance()), mathematica(MathController::getInstance()),
      vulkanogame(VulcanController::getInstance()) {}

UIController& Controller::ui() {
    return UIController::getInstance();
}

void Controller::addMessage(std::string_view str) {
    ui().messagesTF->setNewValue(str);
}

void Controller::addMessageAdv(const WinMessageVO& obj) {
    ui().messagesTF->setNewValueAdvance(obj);
}

// Symbols are named by their id in decimal, so the search compares text. The result points into
// the model's own list and is null for an unknown id, which callers must check.
const SymbolDataVO* Controller::getSumbolDataById(int id) const {
    const std::string name = std::to_string(id);
    for (const SymbolDataVO& symbol : model.symbolsData)
        if (symbol.name == name)
            return &symbol;
    return nullptr;
}

void Controller::startReelsSpin() {
    // The volcano game's own spins skip the checks for rest and bet and leave phase_ alone.
    if (model.globalGameMode != Model::VULKAN_MODE_PLAY) {
        if (!isAtRest() || !mathematica.isBetAvailaible())
            return;
        phase_ = Phase::Spin;
    }

    model.isWinLineShowedAndCollected = kJoinParties;
    model.isReelsSpined = true;
    playGameSound("main_spin");
    if (model.globalGameMode == Model::NORMAL_MODE)
        playBaseSound("spin_m");

    // A hint sets the count to 2 at a stop; the next start makes it 1 and the one after 0. With no
    // hint up it runs on below zero, where this test does not match.
    if (--model.hintLogoTime == 0 && std::exchange(model.hintLogoChanged, false) &&
        model.globalGameMode == Model::NORMAL_MODE)
        ui().topLogo->changeLogo(TopLogo::BASIC_LOGO);

    takeWin();
    model.isWinTaked = false;
    model.currentWildsObjDrawed.clear();
    mathematica.nextReelInit();
    // The exchange makes one request clean once, and the cleaning comes before new atlases may be
    // asked for below.
    if (std::exchange(model.cleanVulkanoFlag, false))
        AssetsVulcano::cleanAtlases();
    loadBonusAtlasesAhead();

    addMessage(model.defaultStartMessage);
    ui().reelsHolder->startRotate();
    model.currentWinLineShowColor = 0;
    ui().updateInfos();
    model.VaWLAnimationStopped = kJoinParties;
    ui().setSpinButtonEnabled(false);
    // A free spin's count-up leaves the stop button up, with nothing left for it to stop.
    ui().setStopButtonVisible(false);
}

void Controller::loadBonusAtlasesAhead() {
    if (model.globalGameMode == Model::VULKAN_MODE_PLAY) {
        if (mathematica.isVulkanoGameClosing() && mathematica.m_volcano.isMysteryPrize())
            AssetsVulcano::loadBigAhead();
    } else if (mathematica.isVulkanoBonusWon() && !mathematica.checkLoveBonus()) {
        // After a love bonus they follow it, and come once its own atlases have gone.
        AssetsVulcano::loadAhead();
    }
}

void Controller::showFreeSymbolinReel(int reelId) {
    const auto cells = mathematica.getExtendedMatrix()[reelId];
    // Visible row 0 is cells[1], as the extended matrix has a cell before the visible ones.
    for (int row = 0; row < MainGameObject::rowCount; ++row)
        if (cells[row + 1] == kVolcanoId)
            ui().vulkanFirsts->addAt<VolcanoBlink>(Model::cellOrigin(reelId, row));
}

// The nudge orders and the line list must be filled before the last call, because a delay of zero
// runs the first stage at once, inside it.
void Controller::spinStop() {
    model.isReelsSpined = false;
    orderNudges();
    if (model.globalGameMode == Model::NORMAL_MODE)
        showHints();
    ui().showWinInMoney();
    model.currentWinLinesList = mathematica.getWinlinesList();
    runNextStopOperation(0s);
}

void Controller::orderNudges() {
    auto& orders = model.currentDovorotList;
    orders.clear();
    const auto counts = mathematica.checkRevolvers();
    if (!counts)
        return;

    // The sign gives the direction: a count of -2 becomes two steps backward, and 0 gives no
    // order.
    for (const int reel : {kManReel, kGirlReel})
        if (const int count = (*counts)[reel])
            orders.push_back({reel, std::abs(count), count > 0 ? DovorotVO::FORWARD : DovorotVO::BACKWARD});
    // Only one order carries the callback, so the next stage is asked for once, even when both
    // reels turn.
    if (!orders.empty()) {
        orders.front().mainObject = true;
        orders.front().resultFunction = [this] { runNextStopOperation(); };
    }
}

void Controller::showHints() {
    int wildCells = 0;
    int volcanoes = 0;
    for (const auto& cells : mathematica.getExtendedMatrix())
        for (int row = 1; row <= MainGameObject::rowCount; ++row) {
            wildCells += cells[row] >= kFirstWildId;
            volcanoes += cells[row] == kVolcanoId;
        }

    // Exactly two volcanoes give the volcano hint, which goes before the wild one. Wilds hint at
    // the love bonus only if this spin has not won it.
    const bool volcanoHint = volcanoes == 2;
    if (volcanoHint || (wildCells > 0 && !mathematica.checkLoveBonus())) {
        model.hintLogoChanged = true;
        model.hintLogoTime = kHintSpins;
        ui().topLogo->changeLogo(volcanoHint ? TopLogo::HLP_VULKANO_LOGO : TopLogo::HLP_BONUS_LOGO);
    }
}

void Controller::endHint() {
    if (std::exchange(model.hintLogoChanged, false))
        ui().topLogo->changeLogo(TopLogo::BASIC_LOGO);
}

// One stage may wait at a time; a request made while another is pending is logged and dropped.
void Controller::runNextStopOperation(Seconds delay) {
    if (to.pending())
        trace("buffer run time collision");
    else if (delay == 0s)
        StopOperationBufferStep();
    else
        to = afterRealTime(delay, [this] { StopOperationBufferStep(); });
}

void Controller::StopOperationBufferStep() {
    // Released first, so that whatever runs below can order the next stage without being taken for
    // a collision.
    to = {};
    const bool hasLines = !model.currentWinLinesList.empty();

    // The loop empties the list, so the call that the front order's callback makes goes past the
    // nudges to the wilds or lines.
    if (auto& orders = model.currentDovorotList; !orders.empty()) {
        for (; !orders.empty(); orders.pop_back())
            ui().reelsHolder->dovorotGo(orders.back());
    } else if (!model.currentWilds.empty()) {
        if (!model.wildDrawed)
            WinLineController::getInstance().drawWildsAndAnimate();
    } else if (model.globalGameMode == Model::VULKAN_MODE_PLAY) {
        // The closing spin's lines wait for the results, however early it comes, so they are counted once.
        if (hasLines && !mathematica.isVulkanoGameClosing())
            presentWinLines();
        else
            --model.VaWLAnimationStopped;
        // Runs with or without lines. Their share of VaWLAnimationStopped is counted off just
        // above or, after a show, in firstWinLineShowRoundOver.
        vulkanogame.ShowCurrentVulkanos();
    } else if (model.globalGameMode == Model::NORMAL_MODE) {
        if (hasLines)
            presentWinLines();
        else
            checkAfterWinLineBonuses();
    }
}

void Controller::presentWinLines() {
    ui().shadReels->show();
    WinLineController::getInstance().ShowCurrentWinLines();
}

void Controller::endWinlineShows() {
    ui().shadReels->hide();
    WinLineController::getInstance().hideCurrentWinLines();
}

void Controller::fastHideLines() {
    ui().linesHolder->fastHideLines();
}

void Controller::stopReelsSpin() {
    // While a win is counting up, a stop only hurries the count; the line show is left for a later
    // press.
    if (CollectUtil& count = *CollectUtil::getInstance(); count.activate)
        return count.fastCollect();
    ui().setStopButtonVisible(false);
    lastCollectSpinActivate();
}

void Controller::collectFunctionUpdateBigWin(Credits win) {
    model.mainGameObject.selectedWin = win;
    ui().updateInfos(true);
}

void Controller::normalCollectEnd() {
    ui().setStopButtonVisible(true);
    CollectAndWinlineShowEnd();
}

void Controller::lastCollectSpinActivate() {
    if (model.globalGameMode == Model::NORMAL_MODE)
        WinLineController::getInstance().setSecondRoundAnimation();
    CollectAndWinlineShowEnd();
}

// The end of the first round means something different in each mode. In volcano play it leads to
// the next game step only if the counter has reached zero; in normal play it is one of the two
// reports that CollectAndWinlineShowEnd waits for.
void Controller::firstWinLineShowRoundOver() {
    --model.VaWLAnimationStopped;
    switch (model.globalGameMode) {
    case Model::VULKAN_MODE_END:
        return vulkanogame.wildAddNotPlayed();
    case Model::VULKAN_MODE_PLAY:
        WinLineController::getInstance().mode = WinLineController::MODE_WAIT;
        if (model.VaWLAnimationStopped == 0)
            vulkanogame.nextVulkanGameStepGo();
        return;
    case Model::RISK_MODE:
        return;
    default:
        return CollectAndWinlineShowEnd();
    }
}

void Controller::CollectAndWinlineShowEnd() {
    // The first report takes 2 to 1 and returns, the second reaches 0 and goes on. A further one
    // gives -1 and returns too, so extra reports do not repeat the bonus check.
    if (--model.isWinLineShowedAndCollected != 0)
        return;
    ui().setStopButtonVisible(false);
    checkAfterWinLineBonuses();
}

void Controller::checkAfterWinLineBonuses() {
    // Calls that come at rest or during a bonus end here, so one spin cannot open its bonus twice.
    if (phase_ != Phase::Spin)
        return;

    AutoPlayController& autoplay = AutoPlayController::getInstance();
    // When a spin has won both bonuses, the love game has first claim.
    if (mathematica.checkLoveBonus()) {
        prepareForBonus();
        goToLoveGame();
    } else if (mathematica.checkVulkanoBonus()) {
        prepareForBonus();
        standWinOnMeter();
        endWinlineShows();
        vulkanogame.startVulkanoGame();
    } else {
        if (!mathematica.isBetAvailaible())
            autoplay.autoplayBtnEnabled(false);
        // Rest must come before autoPlayGo, since startReelsSpin refuses a normal spin unless
        // isAtRest holds. Without a bet to play, autoplay has already been switched off above.
        comeToRest();
        autoplay.autoPlayGo();
    }
}

void Controller::prepareForBonus() {
    phase_ = Phase::Bonus;
    AutoPlayController& autoplay = AutoPlayController::getInstance();
    // Autoplay is either ended for good, if the player chose to stop at free spins, or only
    // hidden; endBonus shows it again if it is still active.
    if (autoplay.autoplayOptions.isActivate) {
        if (autoplay.autoplayOptions.stop_if_free_spins)
            autoplay.autoplayBtnEnabled(false);
        else
            ui().activeButtonBar->autoplayIsHide(false);
    }
    ui().messagesTF->setDoublePosition(false);
    ui().takeWinButton->setEnabled(false);
}

void Controller::comeToRest() {
    phase_ = Phase::Rest;
    ui().stopButton->visible = false;
    ui().setSpinButtonEnabled(true);
}

void Controller::endBonus() {
    // A second call for the same bonus finds another phase and does nothing, so autoplay is not
    // started twice.
    if (phase_ != Phase::Bonus)
        return;
    AutoPlayController& autoplay = AutoPlayController::getInstance();
    if (autoplay.autoplayOptions.isActivate)
        ui().activeButtonBar->autoplayIsHide(true);
    comeToRest();
    autoplay.autoPlayGo();
}

} // namespace gw
