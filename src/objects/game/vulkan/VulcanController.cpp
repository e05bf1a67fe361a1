/*
 * Leads the volcano games from the choice of a volcano through the free spins. A selector is
 * placed on each visible volcano; the pressed one reveals the number of games, which flies to the
 * centre while the start plate and the new reels are prepared. After that nextVulkanGameStepGo()
 * starts a spin or ends the games, and ShowCurrentVulkanos() marks newly landed volcanoes and
 * counts the join down towards the next step. dravedHolds remembers the marked cells between
 * spins, and the model holds the game counter and the join's counter.
 */
#include "objects/game/vulkan/VulcanController.h"

#include "Assets.h"
#include "AssetsBase.h"
#include "Controller.h"
#include "achieve/AchievementsController.h"
#include "math/MathController.h"
#include "objects/game/vulkan/AssetsVulcano.h"
#include "particicles/ParticicleController.h"
#include "sounds/SoundController.h"
#include "ui/RamaBase.h"
#include "ui/ShadowReels.h"
#include "ui/UIController.h"
#include "ui/components/GoldNumber.h"
#include "ui/components/MessagesBase.h"
#include "ui/components/SplashScreen.h"
#include "ui/components/TopLogo.h"
#include "ui/components/VolcanoSelector.h"
#include "utils/GamePortingHalper.h"

#include <algorithm>

namespace gw {
namespace {

constexpr Point kCellCentre{MainGameObject::S_WIDTH / 2.0, MainGameObject::S_HEIGHT / 2.0};

constexpr Seconds kMusicDelay = 2s;
constexpr Seconds kArrowsDelay = 0.7s;
constexpr Seconds kArrowsFade = 0.5s;
/// From a cell's edge to the middle of its arrow.
constexpr double kArrowGap = 50;

constexpr Seconds kBurst = 0.3s;
constexpr Seconds kReveal = 2s;
constexpr Seconds kFlight = 2s;
constexpr double kNumberSize = 120;
/// From the flying number's origin to its middle.
constexpr Point kNumberMiddle{0, kNumberSize / 2};

constexpr Seconds kStartPlateDelay = 1.5s;
constexpr Seconds kDismiss = 0.3s;

} // namespace

Model& VulcanController::model() {
    return Model::getInstance();
}

MathController& VulcanController::math() {
    return MathController::getInstance();
}

Controller& VulcanController::controller() {
    return Controller::getInstance();
}

UIController& VulcanController::ui() {
    return UIController::getInstance();
}

std::vector<VulcanController::Cell> VulcanController::visibleVolcanoes() {
    const auto mtrx = math().getExtendedMatrix();
    std::vector<Cell> cells;
    for (int reel = 0; reel < MainGameObject::reelCount; ++reel)
        for (int row = 0; row < MainGameObject::rowCount; ++row)
            if (mtrx[reel][row + 1] == kVolcanoId)
                cells.push_back({reel, row});
    return cells;
}

Ptr<Clip> VulcanController::playOn(const std::vector<Cell>& cells, Node& layer, const Frames& frames) {
    // Stays null when there are no cells. The clips start together with the same frames, so the
    // end of the last one can stand for the whole group.
    Ptr<Clip> last;
    for (const Cell& cell : cells)
        last = layer.addAt<Clip>(cell.origin(), frames, Play::Once);
    return last;
}

void VulcanController::dismiss(const Ptr<Node>& view) {
    if (view)
        view->tween(kDismiss).alpha(0).thenRelease();
}

void VulcanController::startVulkanoGame() {
    // Clears what an earlier round of games left in the ending's flags.
    ending_ = {};
    ps = ui().particicleSprite->add<ParticleEmitter>("volcano_burst", AssetsVulcano::getAtlasVulkano());
    psFly = ui().particicleSprite->add<ParticleEmitter>("volcano_trail", AssetsVulcano::getAtlasVulkano());
    controller().endWinlineShows();
    ui().messagesTF->setDoublePosition(false);
    playBaseSound("bonus_symbol_reel_5");
    after(kMusicDelay, [this] { vulkanLoop = startLoop(SoundAssets::getSound("freegamesLoop")); });
    ui().shadReels->show();

    for (const Cell& cell : visibleVolcanoes()) {
        const auto& selector =
            volcanoSelectors.emplace_back(ui().vulkanFirsts->addAt<VolcanoSelector>(cell.origin()));
        // The raw pointer stays valid while volcanoSelectors owns the selector, which is until
        // startGameGo().
        selector->pressed.connect(*this, [this, picked = selector.get()] { selectorPressed(*picked); });
    }
    after(kArrowsDelay, [this] { showArrows(); });
    AchievementsController::getInstance().updateAchievement("vg");
}

void VulcanController::showArrows() {
    controller().addMessage(Assets::GME_SEVO);
    arrowList = ui().vulkanFirsts->add();
    // The arrows lie over the selectors' layer and must not take the touches meant for the
    // volcanoes.
    arrowList->touchable = false;
    arrowList->alpha = 0;
    arrowList->tween(kArrowsFade).alpha(1);

    const Frames frames = AssetsVulcano::getAtlasVulkano().getTextures("volcano_arrow_");
    for (const auto& selector : volcanoSelectors) {
        selector->showGlows();
        // The arrow is drawn pointing up, and only the top row has no room for one above it.
        const bool below = selector->y == 0;
        const Point offset{kCellCentre.x, below ? MainGameObject::S_HEIGHT + kArrowGap : -kArrowGap};
        centered(arrowList->addAt<Clip>(selector->position() + offset, frames))->rotation =
            below ? 0 : 180_deg;
    }
}

void VulcanController::selectorPressed(const VolcanoSelector& s) {
    const std::vector<int> numbers = math().getVolcanoNumbers();
    ui().shadReels->hide();
    discard(arrowList);

    // The front number belongs to the pressed volcano, wherever it stands, and the others take the
    // rest in order. With {8, 5, 12} and the second of three pressed, that one shows 8, the first
    // 5 and the third 12. There must be a number for each selector, as at() throws otherwise.
    std::size_t next = 1;
    for (const auto& selector : volcanoSelectors)
        if (selector.get() != &s)
            selector->drawGameNum(numbers.at(next++));

    const Point centre = s.position() + kCellCentre;
    ParticicleController::getInstance().playPC(*ps, centre.x, centre.y, kBurst);
    playGameSound("selectv");
    flyTexts = ui().particicleSprite->addAt<GoldNumber>(centre - kNumberMiddle, numbers.front(), kNumberSize);
    after(kReveal, [this] { flyTextGo(); });
}

void VulcanController::flyTextGo() {
    const Point from = flyTexts->position() + kNumberMiddle;
    ParticicleController::getInstance().playPC(*psFly, from.x, from.y, kFlight);
    // The emitter moves by the number's middle and the number by its origin, so the targets differ
    // by kNumberMiddle. Both take 2 s and arrive together at the centre.
    psFly->tween(kFlight).value(psFly->emitterX, Model::CP.x).value(psFly->emitterY, Model::CP.y);
    flyTexts->tween(kFlight).moveTo(Model::CP - kNumberMiddle);
    // Does not wait for the flight: the intro on the volcanoes plays while the number is still
    // moving.
    startGameGo();
}

void VulcanController::startGameGo() {
    // The list is emptied before the selectors are released, so the member holds no selector that
    // is on its way out.
    for (const auto& selector : std::exchange(volcanoSelectors, {}))
        selector->release();
    model().defaultStartMessage = AssetsBase::GME_BRIP;
    controller().addMessage(Assets::GME_VOLC);

    // With no cells remembered, the first free spin treats the volcanoes it shows as new.
    dravedHolds.clear();
    playOn(visibleVolcanoes(), *ui().vulkanFirsts, AssetsVulcano::getAtlasVulkano().getTextures("vin_"));
    playGameSound("volcanoIntro");
    after(kStartPlateDelay,
          [this] { showPlate(SplashScreen::VULKANO_START, "", [this] { showVulkanoLogo(); }); });

    model().globalGameMode = Model::VULKAN_MODE_PLAY;
    ui().updateInfos();
    // The step function counts up before it compares, so zero here makes the first spin number 1.
    model().activeVulkanGame.currentGame = 0;
    ui().setSpinButtonEnabled(false);
}

void VulcanController::showPlate(int type, std::string text, Callback whenGrown) {
    splashScreen = ui().bigWinContainer->add<SplashScreen>(type, std::move(text));
    // Set before show(), so that the callback is in place when the plate begins to grow.
    splashScreen->onCompleteFunction = guard(std::move(whenGrown));
    splashScreen->show();
}

void VulcanController::showVulkanoLogo() {
    // Removes the intro clips along with whatever else is left in this layer, now that the plate
    // has grown.
    ui().vulkanFirsts->releaseChildren();
    ui().topLogo->changeLogo(TopLogo::VULKANO_LOGO);
    ui().bgrRama->setFreeGamesRama();
    controller().crossFadeToNewReels();
}

void VulcanController::nextVulkanGameStepGo() {
    // The exchange leaves the members null, so a later spin does not fade the same views again;
    // dismiss() ignores null.
    dismiss(std::exchange(splashScreen, nullptr));
    dismiss(std::exchange(flyTexts, nullptr));

    VulkanGameVO& games = model().activeVulkanGame;
    // With allGames at 8, the calls that raise the counter to 1 through 8 start spins and the
    // ninth ends the games. The maths can end them sooner.
    if (++games.currentGame > games.allGames || math().isVulkanoGameClosing())
        return endVulkanGame();
    ui().topLogo->updateGameTexts();
    controller().startReelsSpin();
}

void VulcanController::ShowCurrentVulkanos() {
    std::vector<Cell> landed = visibleVolcanoes();
    std::erase_if(landed, [this](const Cell& cell) {
        return std::find(dravedHolds.begin(), dravedHolds.end(), cell) != dravedHolds.end();
    });
    // Even with nothing to play, the join must be counted down, or the games would wait for this
    // part without end.
    if (landed.empty())
        return ifAllAnimatedGoNext();

    // Remembered before the clips play, so the same cells are skipped on the next spin.
    dravedHolds.insert(dravedHolds.end(), landed.begin(), landed.end());
    playGameSound("volcanohold");
    // The list is not empty here, so playOn() returns a clip to connect to.
    playOn(landed, *ui().vulkanHolder, AssetsVulcano::getAtlasVulkanoHold().getTextures("vfree_"))
        ->completed.connect(*this, [this] { ifAllAnimatedGoNext(); });
}

void VulcanController::ifAllAnimatedGoNext() {
    // The parts of a spin that must finish share this counter. At 2, the first to end leaves 1 and
    // waits; the second reaches 0 and moves on.
    if (--model().VaWLAnimationStopped == 0)
        nextVulkanGameStepGo();
}

} // namespace gw
