/*
 * Carries a win on from the spin: into the credit, or into a bonus. takeWin pays it out, at once
 * or through a count that reports back by callbacks, while playRisk and goToLoveGame open a mini
 * game over the reels instead. loadMiniGame and unloadMiniGame fade such a game in and out, and
 * the end of a love bonus leads on to volcano games, autoplay or rest. model.globalGameMode is the
 * shared switch: several steps act only in their own mode, so the order in which it changes
 * matters.
 */
#include "Assets.h"
#include "AssetsBase.h"
#include "Controller.h"
#include "aplay/AutoPlayController.h"
#include "collect/CollectUtil.h"
#include "math/MathController.h"
#include "objects/game/Reels.h"
#include "objects/game/minigames/IMiniGames.h"
#include "objects/game/minigames/ScreenFader.h"
#include "objects/game/minigames/lovegame/AssetsLove.h"
#include "objects/game/vulkan/AssetsVulcano.h"
#include "objects/game/vulkan/VulcanController.h"
#include "platform/runtime/Log.h"
#include "sounds/SoundController.h"
#include "ui/BigWinHolder.h"
#include "ui/RamaBase.h"
#include "ui/UIController.h"
#include "ui/components/LineSelectorsBase.h"
#include "ui/components/MessagesBase.h"
#include "ui/components/TopLogo.h"
#include "winlines/WinLineController.h"

namespace gw {
namespace {

constexpr Seconds kFaderIn = 0.4s;
constexpr Seconds kFaderOut = 0.2s;

constexpr Seconds kLoveIntroBeat = 0.5s;
constexpr Seconds kFiguresPart = 0.9s;
constexpr Seconds kFiguresFade = 0.5s;
/// From the love bonus's unloading to volcano games won with it; from its being gone to autoplay.
constexpr Seconds kAfterLove = 1s;

constexpr Seconds kReelsCrossFade = 0.3s;
constexpr Seconds kFirstFreeSpin = 2s;

} // namespace

void Controller::takeWin(Take how, bool hideLines) {
    MainGameObject& game = model.mainGameObject;
    CollectUtil& count = *CollectUtil::getInstance();
    const Credits creditBefore = game.selectedCredit;
    const Credits win = mathematica.credit_GetWin();

    model.isWinTaked = true;
    // Has to come before collectMoneyBase; after it, this would act on the count started here.
    count.fastCollect();
    if (how == Take::Counted) {
        playGameSound("resto_cashout");
        game.selectedWin = win;
        const auto done = [this] { afterTakeWinChangeWinPanels(); };
        count.collectMoneyBase(
            win, [this](Credits left, Credits cred) { collectFunctionUpdate(left, cred); }, done, done, false,
            win, game.selectedCredit);
    }
    endWinlineShows();

    // The wins of free spins add up, and stay pending until the volcano games end.
    if (model.globalGameMode != Model::VULKAN_MODE_PLAY) {
        if (how == Take::AtOnce && win > 0)
            ui().globalBigWin->returnToBasic(std::to_string(win));
        mathematica.credit_TakeWin();
        ui().hideWinInMoney();
        ui().takeWinButton->setEnabled(false);
        ui().riskButton->setEnabled(false);
        game.selectedWin = 0;
        // A counted take leaves these steps to afterTakeWinChangeWinPanels, so a double-up stays
        // in RISK_MODE until its count is done.
        if (how == Take::AtOnce) {
            ui().updateInfos();
            // After the take, since it may be the win that covers the next bet.
            leaveDoubleUp();
            ui().isBetAvilableCheck(true);
        }
    }

    leaveVolcanoResults();
    ui().messagesTF->setDoublePosition(false);
    if (hideLines)
        fastHideLines();
    if (model.currentMiniGame && model.currentMiniGame->id() == Model::RISK_GAME)
        unloadMiniGame();
    // leaveDoubleUp and leaveVolcanoResults may have restored NORMAL_MODE by now. Placed above
    // them, this test would fail for an at-once take that ends a double-up.
    if (model.globalGameMode == Model::NORMAL_MODE)
        count.takeWin();

    if (game.selectedCredit != creditBefore) {
        playGameSound("energia_collect_end");
        ui().creditTF->blinkText();
    }
}

void Controller::collectFunctionUpdate(Credits win, Credits cred) {
    MainGameObject& game = model.mainGameObject;
    game.selectedWin = win;
    game.selectedCredit = cred;
    // Cash follows from whole credits: 250 credits at a denomination of 0.02 give 5.0.
    game.selectedCash = static_cast<double>(cred) * game.selectedDenom;
    ui().updateInfos(true);
}

void Controller::afterTakeWinChangeWinPanels() {
    // The count knows nothing of cents short of a credit, nor of coins granted while it ran.
    ui().updateInfos();
    leaveDoubleUp();
    ui().globalBigWin->returnToBasic("");
    playGameSound("energia_collect_end");
    ui().creditTF->blinkText();
    ui().isBetAvilableCheck(true);
}

void Controller::leaveDoubleUp() {
    if (model.globalGameMode != Model::RISK_MODE)
        return;
    model.globalGameMode = Model::NORMAL_MODE;
    comeToRest();
}

void Controller::leaveVolcanoResults() {
    if (model.globalGameMode != Model::VULKAN_MODE_END)
        return;
    model.globalGameMode = Model::NORMAL_MODE;
    vulkanogame.clearVulkanGameHolds();
    ui().topLogo->changeLogo(TopLogo::BASIC_LOGO);
    ui().bgrRama->setNormaRama();
    ui().reelsHolder->showColumns();
}

// Asks the maths for the win rather than reading selectedWin, which a running count changes at
// each step.
void Controller::standWinOnMeter() {
    ui().globalBigWin->returnToBasic(std::to_string(mathematica.credit_GetWin()), true);
}

void Controller::playRisk() {
    if (!isAtRest() || !mathematica.risk_isActive())
        return;
    // From here isAtRest is false, so a second press gets no further than the test above.
    phase_ = Phase::DoubleUp;

    standWinOnMeter();
    endHint();
    ui().riskButton->setEnabled(false);
    // Untouchable until loadMiniGame has faded the double-up in, so that the win can't be taken
    // halfway through the opening.
    ui().takeWinButton->touchable = false;
    AutoPlayController::getInstance().autoplayBtnEnabled(false);
    CollectUtil::getInstance()->fastCollect();
    // Must precede the change to RISK_MODE, since it acts only in VULKAN_MODE_END and itself sets
    // NORMAL_MODE.
    leaveVolcanoResults();
    model.globalGameMode = Model::RISK_MODE;

    addMessage(AssetsBase::TTL_WIN + std::to_string(mathematica.credit_GetWin()));
    playGameSound("add_spin_empy_reel");
    ui().setSpinButtonEnabled(false);
    ui().messagesTF->setDoublePosition(false);
    endWinlineShows();
    fastHideLines();
    loadMiniGame(Model::RISK_GAME);
}

void Controller::loadMiniGame(int mngmId) {
    model.currentMiniGame = IMiniGames::create(mngmId);
    if (!model.currentMiniGame)
        return trace("minigame load error!!!!");

    ui().bgrRama->setVisibleDelims(false);
    ScreenFader& fader = *ui().screenFader;
    fader.y = 0;
    // The game is attached only at full alpha, so the fader covers the reels before the game
    // appears.
    fader.tween(kFaderIn).alpha(1).then([this, &fader] {
        model.currentMiniGame->moveTo(Model::gameArea.origin());
        fader.addChild(model.currentMiniGame);
        if (model.globalGameMode == Model::RISK_MODE)
            ui().takeWinButton->touchable = true;
    });
}

// A second call during the 0.2 s fade returns at once, because unloading_ stays set until the game
// is discarded. Without a game the flag is left alone, so a stray call can't block a later one.
void Controller::unloadMiniGame() {
    if (!model.currentMiniGame || std::exchange(unloading_, true))
        return;
    if (model.currentMiniGame->id() == Model::LOVE_GAME)
        CollectUtil::getInstance()->fastCollect();
    model.currentMiniGame->stop();
    ui().messagesTF->setDoublePosition(false);
    fastHideLines();
    ui().bgrRama->setVisibleDelims(true);

    ScreenFader& fader = *ui().screenFader;
    // Drops a fade-in still under way, whose callback would use the game about to be discarded.
    fader.cancelTweens();
    fader.tween(kFaderOut).alpha(0).then([this, &fader] {
        fader.park();
        discard(model.currentMiniGame);
        unloading_ = false;
        if (std::exchange(model.cleanLoveFlag, false))
            afterLoveGame();
    });
}

// The clips start at 0 s. At 0.5 s stills replace them and the fader begins its 0.4 s fade, done
// at 0.9 s. At 1 s the figures set off, the girl to the last reel and the man to the first, and
// arrive at 1.9 s.
void Controller::goToLoveGame() {
    standWinOnMeter();
    mathematica.registerWin();
    endHint();
    ui().setSpinButtonEnabled(false);
    WinLineController::getInstance().mode = WinLineController::MODE_WAIT;
    ui().messagesTF->setDoublePosition(false);
    addMessage(Assets::GME_LOVE);

    const Atlas& wilds = Assets::getAtlasWild();
    Node& layer = *ui().vulkanHolder;
    layer.addAt<Clip>(Model::cellOrigin(kGirlReel, 0), wilds.getTextures("wild_girl_"), Play::Once);
    layer.addAt<Clip>(Model::cellOrigin(kManReel, 0), wilds.getTextures("wild_man_"), Play::Once);
    playGameSound("bonusintro");

    after(kLoveIntroBeat, [this, &layer, &wilds] {
        layer.releaseChildren();
        endWinlineShows();
        fastHideLines();
        loadMiniGame(Model::LOVE_GAME);
        model.currentMiniGame->sndLoop = startLoop(SoundAssets::getSound("bonusloop"));
        ui().lineSelector->setVisibility(false);

        girl = layer.addAt<Image>(Model::cellOrigin(kGirlReel, 0), wilds.getTexture("wild_girl_17"));
        man = layer.addAt<Image>(Model::cellOrigin(kManReel, 0), wilds.getTexture("wild_man_14"));
        after(kLoveIntroBeat, [this] {
            ui().messagesTF->setDoublePosition(false);
            girl->tween(kFiguresPart, Ease::Out).moveTo(Model::cellOrigin(MainGameObject::reelCount - 1, 0));
            man->tween(kFiguresPart, Ease::Out).moveTo(Model::cellOrigin(0, 0));
        });
    });
}

void Controller::hideLoveImages() {
    // Both members are emptied before the fades start, so a repeated call finds nothing to fade.
    for (const auto& figure : {std::exchange(man, nullptr), std::exchange(girl, nullptr)})
        if (figure)
            figure->tween(kFiguresFade).alpha(0).thenRelease();
}

void Controller::afterLoveGame() {
    AssetsLove::cleanLoveAtlases();
    if (mathematica.checkVulkanoBonus()) {
        AssetsVulcano::loadAhead();
        // The fade-out has already used 0.2 s, so 0.8 s more makes the full second since the
        // unloading began.
        after(kAfterLove - kFaderOut, [this] { checkAfterLoveGame(); });
    } else if (AutoPlayController::getInstance().autoplayOptions.isActivate)
        after(kAfterLove, [this] { endBonus(); });
    else
        endBonus();
}

void Controller::checkAfterLoveGame() {
    ui().takeWinButton->setEnabled(false);
    vulkanogame.startVulkanoGame();
}

void Controller::crossFadeToNewReels() {
    const auto reels = ui().reelsHolder = ui().reelsContainer->add<Reels>();
    reels->alpha = 0;
    reels->tween(kReelsCrossFade).alpha(1).then([this] { startFreeGames(); });
}

void Controller::startFreeGames() {
    // The old reels are the first child because crossFadeToNewReels added the new ones after them.
    // With a single child this would release the reels in use.
    ui().reelsContainer->children().front()->release();
    after(kFirstFreeSpin, [this] { vulkanogame.nextVulkanGameStepGo(); });
}

} // namespace gw
