/*
 * Closes the volcano bonus: the wilds play out, prizes appear, the win is counted up, the end
 * plate comes and the player is released. The stages start one another directly or through timers,
 * completion signals and callbacks, while the flags in ending_ carry what has already happened.
 * The count and the plate finish in no fixed order, and the later of them lets the player go.
 * clearVulkanGameHolds can cut in earlier and then winds up what is left.
 */
#include "Assets.h"
#include "AssetsBase.h"
#include "Controller.h"
#include "aplay/AutoPlayController.h"
#include "collect/CollectUtil.h"
#include "math/MathController.h"
#include "objects/game/Reels.h"
#include "objects/game/vulkan/AssetsVulcano.h"
#include "objects/game/vulkan/VulcanController.h"
#include "sounds/SoundController.h"
#include "ui/BigVolcano.h"
#include "ui/Rama.h"
#include "ui/ShadowReels.h"
#include "ui/UIController.h"
#include "ui/components/GoldNumber.h"
#include "ui/components/SplashScreen.h"
#include "utils/GamePortingHalper.h"
#include "winlines/WinLineController.h"

namespace gw {
namespace {

constexpr Seconds kWildSoundDelay = 1.5s;

/// In the prize's cell.
constexpr Point kPrizeAt{96, 60};
constexpr double kPrizeSize = 64;
constexpr Seconds kPrizesOnShow = 2s;

constexpr Point kBigVolcanoAt{220, Model::gameArea.height - 217};
/// While the end plate fades, the big volcano stands; then it goes at once.
constexpr Seconds kBigVolcanoStays = 0.3s;
constexpr Seconds kMysteryPlateDelay = 3s;

/// How long the finished results stand before the player may act, or autoplay goes on.
constexpr Seconds kRestByHand = 1.5s, kRestInAutoplay = 2s;

} // namespace

void VulcanController::endVulkanGame() {
    // Taken down first, because dataUpdateVolcano later multiplies this bet into the threshold for
    // the stop button.
    model().mainGameObject.selectedBet = math().bet_GetTotalBet();
    ui().vulkanHolder->releaseChildren();
    discard(ps);
    discard(psFly);
    drawWilds();
}

void VulcanController::drawWilds() {
    const auto last =
        playOn(dravedHolds, *ui().vulkanHolder, AssetsVulcano::getAtlasVulkano().getTextures("vout_"));
    if (!last)
        return showVulkanRezults();

    for (const Cell& cell : dravedHolds)
        ui().reelsHolder->reels.at(cell.reel)->swapSymbolsForVolcan(cell.row + 1);
    last->completed.connect(*this, [this] { showVulkanRezults(); });
    after(kWildSoundDelay, [] { playGameSound("wild_2"); });
}

void VulcanController::showVulkanRezults() {
    model().globalGameMode = Model::VULKAN_MODE_END;
    if (model().currentWinLinesList.empty())
        return wildAddNotPlayed();

    // The line show starts the count, and asks for the prizes after its first pass.
    ending_.counting = true;
    ui().shadReels->show();
    WinLineController::getInstance().ShowCurrentWinLines();
}

void VulcanController::wildAddNotPlayed() {
    // The table is indexed by row first, then by reel. A prize of 0 gets no number, and if no cell
    // has one the next stage starts without the pause.
    const auto prizes = math().m_volcano.getFinalWin();
    bool anyPrize = false;
    for (const Cell& cell : dravedHolds)
        if (const Credits prize = prizes[cell.row][cell.reel]) {
            anyPrize = true;
            ui().vulkanHolder->addAt<GoldNumber>(cell.origin() + kPrizeAt, prize, kPrizeSize);
        }

    if (anyPrize)
        after(kPrizesOnShow, [this] { showSplashAndMusicEnd(); });
    else
        showSplashAndMusicEnd();
}

void VulcanController::showSplashAndMusicEnd() {
    if (math().m_volcano.isMysteryPrize()) {
        // The big volcano waits for both this call and the end of the line count, in either order.
        // If the count is still running, the flag tells finalCollectEnd to open the volcano.
        ending_.mysteryDue = true;
        if (!ending_.counting)
            ShowBigWinVolcano();
        return;
    }
    if (model().currentWinLinesList.empty())
        startCount(math().getWinMoney(), [](Credits win) { controller().collectFunctionUpdateBigWin(win); });
    showEndPlate();
}

void VulcanController::startCount(Credits amount, std::function<void(Credits)> commit) {
    ending_.counting = true;
    const Callback done = guard([this] { finalCollectEnd(); });
    CollectUtil::getInstance()->collectMoneyBigWin(amount, std::move(commit), done, done, true, false);
}

void VulcanController::ShowBigWinVolcano() {
    // Counts the total less selectedWin: 5000 and 1200 leave 3800.
    startCount(math().m_volcano.getTotalWin() - model().mainGameObject.selectedWin,
               [this](Credits win) { dataUpdateVolcano(win); });
    playGameSound("volcanoBW");
    bigVolcano = ui().bgrRama->volcanoSprite->addAt<BigVolcano>(kBigVolcanoAt);
    after(kMysteryPlateDelay, [this] { showEndPlate(); });
}

void VulcanController::dataUpdateVolcano(Credits win) {
    controller().collectFunctionUpdateBigWin(win);
    if (splashScreen)
        splashScreen->updateText(win);

    // The last commit comes after the count has hidden the button, and must not bring it back.
    const Credits threshold = MainGameObject::bigWinLevels.back() * model().mainGameObject.selectedBet;
    // The exchange stands last, so the flag is spent just when the button is shown. With a top
    // level of 20 and a bet of 50, a win of 1000 does nothing and 1001 shows the button, once in
    // an ending.
    if (CollectUtil::getInstance()->activate && win > threshold &&
        !std::exchange(ending_.stopIsActivate, true))
        ui().stopButton->visible = true;
}

void VulcanController::showEndPlate() {
    const std::string total = std::to_string(math().m_volcano.getTotalWin());
    if (model().currentWinLinesList.empty())
        controller().addMessage(AssetsBase::TTL_WIN + total);
    ui().updateInfos();
    showPlate(SplashScreen::VULKANO_END, total, [this] {
        ending_.plateShown = true;
        releasePlayerIfDone();
    });
    model().defaultStartMessage = Assets::GOO_LUCK;
    model().cleanVulkanoFlag = true;
}

void VulcanController::finalCollectEnd() {
    // A call that finds no count running, such as a repeated end callback, stops here.
    if (!std::exchange(ending_.counting, false))
        return;
    WinLineController::getInstance().setSecondRoundAnimation();

    // In a mystery game the line count ends here without a release. ShowBigWinVolcano sets
    // bigVolcano, so the end of its own count gets past this test.
    if (math().m_volcano.isMysteryPrize() && !bigVolcano) {
        if (ending_.mysteryDue)
            ShowBigWinVolcano();
        return;
    }
    ending_.allCounted = true;
    fadeMusic();
    releasePlayerIfDone();
}

// Called at the end of the count and again by the plate: the first caller finds the other flag
// unset and returns, the second goes on.
void VulcanController::releasePlayerIfDone() {
    if (!ending_.allCounted || !ending_.plateShown)
        return;
    const bool autoplay = AutoPlayController::getInstance().autoplayOptions.isActivate;
    after(autoplay ? kRestInAutoplay : kRestByHand, [this] {
        ending_.released = true;
        controller().endBonus();
    });
}

void VulcanController::fadeMusic() {
    // The exchange leaves vulkanLoop null, so a win taken between the end of the count and the
    // release does not hand over the same loop twice.
    SoundController::getInstance().fadeLoop(std::exchange(vulkanLoop, nullptr));
}

void VulcanController::clearVulkanGameHolds() {
    cancelAll();
    ui().vulkanHolder->releaseChildren();
    dismiss(std::exchange(splashScreen, nullptr));
    // The volcano already stands at kBigVolcanoAt, so the move goes nowhere and serves as the wait
    // before its release.
    if (const auto volcano = std::exchange(bigVolcano, nullptr))
        volcano->tween(kBigVolcanoStays).moveTo(kBigVolcanoAt).thenRelease();
    // Resets every flag for the next game, while the old value still tells whether the ending has
    // called endBonus itself.
    if (std::exchange(ending_, {}).released)
        return;

    // The win was taken over the ending's head, which therefore will not wind the bonus up.
    fadeMusic();
    model().defaultStartMessage = Assets::GOO_LUCK;
    model().cleanVulkanoFlag = true;
    after(0s, [] { controller().endBonus(); });
}

} // namespace gw
