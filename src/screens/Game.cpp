/*
 * Sets up the running game and drives it. The constructor links the model and controllers, loads
 * the money and makes the help pages; arrival on the stage then loads the atlases, draws the
 * interface and starts the frame tick. That tick hands its time step to the reels, the line show,
 * the count and the sound. Key presses and hit tests are dropped while the game is not in front.
 */
#include "screens/Game.h"

#include "Assets.h"
#include "Controller.h"
#include "Fonts.h"
#include "achieve/AchievementsController.h"
#include "aplay/AutoPlayController.h"
#include "collect/CollectUtil.h"
#include "filestorage/SaveController.h"
#include "help/layers/Features.h"
#include "help/layers/LinesGeometry.h"
#include "help/layers/PayTable.h"
#include "help/layers/RulesGlobal.h"
#include "math/MathController.h"
#include "objects/game/ReelsBase.h"
#include "objects/game/minigames/risk/CardHolder.h"
#include "platform/display/Stage.h"
#include "screens/mobile/ScreensHolder.h"
#include "screens/prototype/GameFSBase.h"
#include "sounds/SoundController.h"
#include "ui/RamaBase.h"
#include "ui/UIController.h"
#include "ui/controls/UISlider.h"
#include "utils/FlashVarsData.h"
#include "winlines/WinLineController.h"

namespace gw {
namespace {

/// A desktop plays for fun: it starts every run with this, and never saves it.
constexpr double kDesktopMoney = 3500;

// The pointer must stay on, or off, the volume controls for this long before the slider moves.
constexpr double kSliderDelaySeconds = 0.1;
constexpr Seconds kSliderSlide = 0.3s;

/// One roll a frame. Each bush, and the dragonfly, has a few of its numbers.
constexpr int kIdleRollRange = 10000;
// Of 10000 rolls, 29 (9971 to 9999) move the first bush, 30 (0 to 29) the second and 39 (61 to 99)
// the dragonfly. The ranges must not overlap, or the first test in rollIdleAnimation would take
// the other's share.
constexpr int kFirstBushAbove = 9970;
constexpr int kSecondBushBelow = 30;
constexpr int kDragonflyAbove = 60, kDragonflyBelow = 100;

} // namespace

Game::Game() {
    Model& model = Model::getInstance();
    MathController& math = MathController::getInstance();
    mainGameControllers = {&model, &Controller::getInstance(), &math, &UIController::getInstance()};
    // Called for its effect alone; the result is dropped.
    WinLineController::getInstance();
    // Takes the controllers collected above, and has to run before tick first asks for the
    // CollectUtil instance.
    CollectUtil::create(mainGameControllers);

    math.setMoney(FlashVarsData::isDesktop() ? kDesktopMoney
                                             : SaveController::getInstance()->getMoneyFromSave());
    math.updateGameObject();

    const auto debug = FlashVarsData::dataObject.find("debug");
    model.debugMode = debug != FlashVarsData::dataObject.end() && debug->second == "1";
    FlashVarsData::currentGameKeyChain = &mainGameControllers;
    model.gameAddons = {make<RulesGlobal>(), make<Features>(), make<LinesGeometry>(), make<PayTable>()};
}

void Game::onAddetToStage() {
    Model::getInstance().mainGameScreen = shared_from_this();
    if (FlashVarsData::isDesktop()) {
        _theme.emplace(AtlasShelf::get(ScreensHolder::kWidgetAtlas), Fonts::kIndicator, Fonts::kClarendon,
                       FlashVarsData::scaleYState, Theme::Kind::Desktop);
        Stage::current().keyPressed.connect(*this, [this](Key key) { onKey(key); });
        touched.connect(*this, [this](const Touch& touch) { onTouch(touch); });
    }
    // The atlases come before drawUI, which builds the interface, and the tick starts after it
    // because it uses the reels holder.
    Assets::initializeAtlases();
    UIController::getInstance().drawUI(*this);
    everyFrame([this](double dt) { tick(dt); });
    AchievementsController::getInstance().readyToShow = true;
}

void Game::dispose() {
    _theme.reset();
}

Node* Game::hitTest(Point local) {
    // With null the whole game screen is out of reach for touches while something else is in
    // front.
    return UIController::getInstance().topLevelWrapper->isGameInFront() ? Node::hitTest(local) : nullptr;
}

void Game::tick(double dt) {
    UIController::getInstance().reelsHolder->update(dt);
    updateBBar(dt);
    WinLineController::getInstance().update(dt);
    CollectUtil::getInstance()->update(dt);
    if (const auto& shuffler = Model::getInstance().cardFC)
        shuffler->update(dt);
    SoundController::getInstance().update(dt);
    rollIdleAnimation();
    // Stands last, so autoplay decides on the state that the reels and the count have reached in
    // this frame.
    AutoPlayController::getInstance().goOnFromRest();
}

void Game::rollIdleAnimation() {
    UIController& ui = UIController::getInstance();
    const int roll = Runtime::current().cosmetic().below(kIdleRollRange);
    if (roll > kFirstBushAbove)
        ui.bgrRama->animateKust(0);
    else if (roll > kDragonflyAbove && roll < kDragonflyBelow)
        ui.topLevelWrapper->animateSomeObject();
    else if (roll < kSecondBushBelow)
        ui.bgrRama->animateKust(1);
}

void Game::onKey(Key key) {
    UIController& ui = UIController::getInstance();
    if (!ui.topLevelWrapper->isGameInFront())
        return;

    if (key == Key::F1)
        ui.showHelp();
    else if (key == Key::Space && ui.stopButton->visible)
        Controller::getInstance().stopReelsSpin();
    else if (key == Key::Space && ui.spinButton->enabled())
        Controller::getInstance().startReelsSpin();
}

void Game::onTouch(const Touch& touch) {
    const UIController& ui = UIController::getInstance();
    // True while the pointer is over either mute button or the slider. A touch that leaves clears
    // it, and without a slider it stays false.
    volumeFlag = ui.volumeSlider && touch.phase != TouchPhase::Left &&
                 (ui.muteButton->contains(touch.target) || ui.muteButtonOff->contains(touch.target) ||
                  ui.volumeSlider->contains(touch.target));
}

void Game::updateBBar(double dt) {
    const auto& slider = UIController::getInstance().volumeSlider;
    if (!slider)
        return;

    const double limit = volumeFlag ? kSliderDelaySeconds : 0;
    if (volumeShowCounter != limit) {
        // The clamp lands exactly on the limit, which lets the comparison above end. With frames
        // of 0.04 seconds the counter goes 0.04, 0.08, 0.1, and the fourth frame starts the slide.
        // A pointer that merely brushes past brings it back to 0 and nothing moves.
        volumeShowCounter = std::clamp(volumeShowCounter + (volumeFlag ? dt : -dt), 0.0, kSliderDelaySeconds);
    } else if (goAnimate != volumeFlag) {
        goAnimate = volumeFlag;
        // Stops a slide still under way, which would otherwise pull against the new one.
        slider->cancelTweens();
        slider->tween(kSliderSlide).y(goAnimate ? UISlider::kShownY : UISlider::kParkedY);
    }
}

} // namespace gw
