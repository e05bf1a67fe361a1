/*
 * Leads a win from the first fanfare to the endless cycle of its lines. ShowCurrentWinLines goes
 * to lianamanFlyAway, in normal mode only after the swing across the screen has ended, and that
 * starts the count-up and sets MODE_PREPARE. From there update does the work, one step a frame: it
 * copies the model's lines, shows them in turn, and clears lines, frames and wilds once the mode
 * asks for it. The mode field is the one switch between these steps.
 */
#include "winlines/WinLineController.h"

#include "Assets.h"
#include "Controller.h"
#include "achieve/AchievementsController.h"
#include "collect/CollectUtil.h"
#include "math/MathController.h"
#include "objects/game/Wild3x.h"
#include "objects/game/vulkan/VulcanController.h"
#include "sounds/SoundController.h"
#include "ui/UIController.h"
#include "ui/components/MessagesBase.h"
#include "utils/GamePortingHalper.h"

namespace gw {
namespace {

// The caveman hangs from the top of his vine; his path is given on the game screen.
constexpr Point kVineTop{24, 4};
constexpr Point kSwingFrom = Point{980, -120} - Model::gameArea.origin();
constexpr Point kSwingTo = Point{-300, -100} - Model::gameArea.origin();
constexpr double kSwingFromTurn = -20_deg, kSwingToTurn = 10_deg;
constexpr double kSwingFromScale = 0.7, kSwingToScale = 1.3;
constexpr Seconds kSwing = 0.8s;
constexpr Seconds kSwingFade = 0.2s;

constexpr double kBigWinFromScale = 0.8;
constexpr Seconds kBigWinBounce = 0.5s;

constexpr double kSecondsPerLine = 2;

// Ids 6 to 10 have a voice of their own, so 7 gives index 1, "Rock"; ids on either side, such as 5
// or 11, share "Allletters".
const char* voiceOf(int symbolId) {
    constexpr int kFirstPicture = 6;
    constexpr std::array kVoices{"Skull", "Rock", "Pitcherplant", "Mammoth", "Dinosaur"};
    const int index = symbolId - kFirstPicture;
    return index >= 0 && index < std::ssize(kVoices) ? kVoices[index] : "Allletters";
}

} // namespace

// Both pictures are made once and then put on and taken off the layer. The pivots matter to the
// tweens: the swing turns about the vine's top, and the big-win sign grows from its centre.
WinLineController::WinLineController()
    : Lianaman(make<Image>(Assets::getAtlasUI().getTexture("lianaman"))),
      BigWin(centered(make<Image>(Assets::getAtlasUI().getTexture("big_win")))) {
    Lianaman->name = "lianaman";
    Lianaman->pivotX = kVineTop.x;
    Lianaman->pivotY = kVineTop.y;
    BigWin->name = "big_win";
    BigWin->moveTo(Model::CP);
}

void WinLineController::ShowCurrentWinLines() {
    const Model& model = Model::getInstance();
    for (const auto& line : model.currentWinLinesList)
        if (line->symbolsCount() == MainGameObject::reelCount)
            AchievementsController::getInstance().updateAchievement("foak");

    playGameSound("win_music");
    if (model.globalGameMode == Model::NORMAL_MODE)
        RunLianaman();
    else
        lianamanFlyAway();
}

void WinLineController::RunLianaman() {
    Node& layer = *UIController::getInstance().lianamanContainer;
    layer.addChild(Lianaman);
    // The same node serves every swing, so a tween left from an earlier one must not go on moving
    // it, and the opacity that the fade took to 0 has to be restored.
    Lianaman->cancelTweens();
    Lianaman->alpha = 1;
    Lianaman->moveTo(kSwingFrom);
    Lianaman->rotation = kSwingFromTurn;
    Lianaman->setScale(kSwingFromScale);
    // The count-up waits for the end of the swing, while the fade runs on beside it. The sign is
    // removed here whether or not this win was large enough to show it.
    Lianaman->tween(kSwing).moveTo(kSwingTo).rotation(kSwingToTurn).scale(kSwingToScale).then([this] {
        Lianaman->tween(kSwingFade).alpha(0).then([this] { Lianaman->removeFromParent(); });
        BigWin->removeFromParent();
        lianamanFlyAway();
    });

    const MathController& math = MathController::getInstance();
    // The last level is a multiple of the total bet: with a level of 20 and a bet of 50, the sign
    // appears from 1000 on.
    if (math.credit_GetWin() >= MainGameObject::bigWinLevels.back() * math.bet_GetTotalBet()) {
        layer.addChild(BigWin);
        BigWin->setScale(kBigWinFromScale);
        BigWin->tween(kBigWinBounce, Ease::OutBounce).scale(1);
    }
}

void WinLineController::lianamanFlyAway() {
    animLevel = WinLineBaseVO::kOneAtATime;
    // With no delay left, the first update in MODE_ANIMATE that brings any time shows the first
    // line at once.
    changeAnimateDelay = 0;
    firstRoundAnim = true;
    firstRoundShowed = false;
    mode = MODE_PREPARE;

    const Credits ttlWin = MathController::getInstance().getWinMoney();
    Controller::getInstance().addMessage(Assets::TTL_WIN + std::to_string(ttlWin));
    startCountUp(ttlWin);
}

void WinLineController::startCountUp(Credits prize) {
    Controller& controller = Controller::getInstance();
    const int gameMode = Model::getInstance().globalGameMode;

    // The collector gets one callback for a hurried end and one for a normal end. At the end of
    // the vulkan mode both become the same call, so that round closes alike either way.
    Callback fastEnd = [&controller] { controller.lastCollectSpinActivate(); };
    Callback normalEnd = [&controller] { controller.normalCollectEnd(); };
    if (gameMode == Model::VULKAN_MODE_END)
        fastEnd = normalEnd = [] { VulcanController::getInstance().finalCollectEnd(); };

    CollectUtil::getInstance()->collectMoneyBigWin(
        prize, [&controller](Credits win) { controller.collectFunctionUpdateBigWin(win); }, fastEnd,
        normalEnd, true, gameMode == Model::NORMAL_MODE);
}

void WinLineController::update(double dt) {
    if (mode == MODE_PREPARE)
        modePrepare();
    else if (mode == MODE_HIDE_WINLINES)
        cleanUp();
    else if (mode == MODE_ANIMATE && (changeAnimateDelay -= dt) < 0)
        showNextLine();
}

void WinLineController::modePrepare() {
    UIController& ui = UIController::getInstance();
    animatedLinesList = Model::getInstance().currentWinLinesList;
    for (const auto& line : animatedLinesList) {
        // Line and frame are added in step, so index i means the same win in both lists, as
        // showNextLine expects.
        ui.winlinesHolder->addChild(line);
        animatedLinesListFrames.push_back(ui.winlinesFrameHolder->add<WinLineFrameVO>(*line));
    }
    currentAnimated = 0;
    // An empty list must not reach showNextLine, which takes an element and a remainder by the
    // list's size.
    mode = animatedLinesList.empty() ? MODE_HIDE_WINLINES : MODE_ANIMATE;
}

void WinLineController::showNextLine() {
    // Read before the index moves on, because the last line of the first pass clears the flag
    // further down while still belonging to that pass.
    const bool firstPass = firstRoundAnim;
    if (!firstPass)
        animLevel = WinLineBaseVO::kAllOn;
    for (std::size_t i = 0; i < animatedLinesList.size(); ++i) {
        if (!firstPass)
            animatedLinesList[i]->showSymbols();
        animatedLinesList[i]->animateLine(i == currentAnimated, animLevel);
        animatedLinesListFrames[i]->animateLine(i == currentAnimated);
    }

    const WinLineBaseVO& line = *animatedLinesList[currentAnimated];
    const WinMessageVO message(line);
    Model::getInstance().currentWinLineShowColor = message.color;
    if (firstPass) {
        UIController::getInstance().messagesTF->setDoublePosition(true);
        playGameSound(voiceOf(line.symbolId()));
    }
    Controller& controller = Controller::getInstance();
    controller.addMessageAdv(message);

    // The wrap to 0 only notes that the first pass is over; the next call reports it, so the last
    // line keeps its full time. Three lines start at about 0, 2 and 4 seconds, and the report
    // comes at about 6.
    currentAnimated = (currentAnimated + 1) % animatedLinesList.size();
    if (currentAnimated == 0)
        firstRoundAnim = false;
    changeAnimateDelay = kSecondsPerLine;

    // Last, since this may start the next spin.
    if (!firstPass && !std::exchange(firstRoundShowed, true))
        controller.firstWinLineShowRoundOver();
}

void WinLineController::setSecondRoundAnimation() {
    currentAnimated = 0;
    changeAnimateDelay = 0;
    firstRoundAnim = false;
}

void WinLineController::cleanUp() {
    // Set first, so one request to hide clears once and the following frames do nothing.
    mode = MODE_WAIT;
    UIController& ui = UIController::getInstance();
    ui.winlinesHolder->releaseChildren();
    ui.winlinesFrameHolder->releaseChildren();
    animatedLinesList.clear();
    animatedLinesListFrames.clear();
    Model::getInstance().currentWinLinesList.clear();
    Model::getInstance().currentWildsObjDrawed.clear();
}

void WinLineController::drawWildsAndAnimate() {
    Model& model = Model::getInstance();
    Node& layer = *UIController::getInstance().winlinesHolder;
    // The wilds go into the layer of the lines, which is why cleanUp removes them together and
    // empties the model's list of them too. One is placed at the top cell of each listed reel.
    for (const int reel : model.currentWilds)
        model.currentWildsObjDrawed.push_back(layer.addAt<Wild3x>(
            Model::cellOrigin(reel, 0), reel != kManReel, reel == model.currentWilds.front()));
    model.wildDrawed = true;
}

} // namespace gw
