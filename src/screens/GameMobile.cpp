/*
 * Takes the host from its first showing to play. The background and the loading view go up at
 * once, asset loading reports its ratio, and at 1 the view gives way to the game, the dragonfly
 * and the side panel. From then on the panel slides over a game that stays where it is, and
 * gameShown_ and panelIn_ record which of the two has the player. The menu's pages come in through
 * openFromMenu and slidePanelIn, and goToGame slides them out. The navigation methods use the
 * panel and the screen changer unchecked, so buildGame must have run before them.
 */
#include "screens/GameMobile.h"

#include "Assets.h"
#include "Controller.h"
#include "achieve/AchievementsController.h"
#include "achieve/CurrentLevelMini.h"
#include "filestorage/SaveController.h"
#include "math/MathController.h"
#include "objects/game/DragonFly.h"
#include "objects/game/mobile/TipsComp.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Alert.h"
#include "screens/Game.h"
#include "screens/RootScreen.h"
#include "screens/prototype/ScreenHolderForMobileBase.h"
#include "ui/TutorialTipController.h"
#include "ui/UIController.h"
#include "ui/mobile/BottomNavigator.h"
#include "ui/mobile/CreditUpdater.h"
#include "ui/mobile/LockGame.h"
#include "ui/mobile/ScreenChanger.h"
#include "utils/FlashVarsData.h"
#include "utils/GamePortingHalper.h"
#include "utils/ProgressBar.h"

namespace gw {
namespace {

using Shell = ScreenHolderForMobileBase;

constexpr std::array<TipMessageVO, 6> kTips{{
    {"One coin denomination value can be", "changed in the Settings/Bets menu"},
    {"The size of on-screen buttons", "adjusts in the Settings/Display menu"},
    {"You can enable Autoplay", "in the Settings"},
    {"Come back in every two hours", "to get your bonus coins!"},
    {"Bet on more lines", "to receive wins more often!"},
    {"Every credit bet on each", "line multiplies your win"},
}};

// The loading view, from the screen's centre.
constexpr double kPictureY = -19;
constexpr Point kBarSize{675, 22};
constexpr double kBarDrop = 23;
constexpr double kTipDrop = 90;

constexpr Seconds kBuildDelay = 0.2s;
constexpr Seconds kFadeInDelay = 1s;
constexpr Seconds kFadeIn = 0.3s;
constexpr Seconds kPanelSlide = 0.2s;
constexpr Seconds kNightFade = 0.5s;

} // namespace

void GameMobile::initAtlases() {
    Model::getInstance();
    Assets::getAtlasBGH();
}

void GameMobile::onAddetToStage() {
    backgrounds_ = add();
    addBackground("background_horizontal");

    loadingView_ = addAt(FlashVarsData::screen().center());
    loadingView_->setScale(FlashVarsData::scaleYState);
    centered(loadingView_->addAt<Image>({0, kPictureY}, Assets::getAtlasLoad().getTexture("preloader")));
    // Half the bar's size to the left and up, (-337.5, -11). The bar's top therefore lands at -11
    // + 23 = 12 and the tips at -11 + 90 = 79, in design units below the screen's centre.
    const Point centredBar = kBarSize * -0.5;
    progress_ = loadingView_->addAt<ProgressBar>(centredBar + Point{0, kBarDrop}, kBarSize.x, kBarSize.y);
    loadingView_->addAt<TipsComp>({-TipsComp::kWidth / 2, centredBar.y + kTipDrop},
                                  kTips[Runtime::current().cosmetic().below(kTips.size())]);

    Assets::loadAssets(guard([this](double ratio) { onProgress(ratio); }));
}

Ptr<Image> GameMobile::addBackground(std::string_view picture) {
    // The x is the screen's middle and the pivot the picture's, so the picture stays centred at
    // any scale, and one wider than the screen loses as much on the left as on the right.
    auto image = backgrounds_->addAt<Image>({FlashVarsData::stagewidth / 2, 0},
                                            Assets::getAtlasBGH().getTexture(picture));
    image->name = picture;
    image->pivotX = image->texture.width / 2;
    image->setScale(FlashVarsData::scaleYState);
    return image;
}

void GameMobile::onProgress(double ratio) {
    progress_->setRatio(ratio);
    // The loader has to end on exactly 1, and report it once, because each such call schedules a
    // build. The full bar stays on view during the delay.
    if (ratio == 1)
        after(kBuildDelay, [this] { buildGame(); });
}

void GameMobile::buildGame() {
    discard(loadingView_);
    // The bar was a child of the loading view, so its pointer goes with it. onProgress must not
    // run after this point.
    progress_ = nullptr;
    const double scale = FlashVarsData::scaleYState;

    game_ = make<Game>();
    game_->setScale(scale);
    Model::getInstance().assetsScaleFactor = 1;
    // The control bars wire their home buttons to the host while the game screen is built.
    UIController::getInstance().topLevelWrapper = this;
    // Centres the design stage: on a screen 1920 pixels wide at scale 1, x is (1920 - 1024) / 2 =
    // 448. A screen narrower than the stage gives a negative x, which cuts both sides alike.
    game_->x = (FlashVarsData::stagewidth - Game::kWidth * scale) / 2;
    game_->alpha = 0;
    addChild(game_);

    dragonFly_ = add<DragonFly>();
    dragonFly_->setScale(scale);

    panel_ = make<RootScreen>();
    // The panel is parked off the right edge before it is added, so it never flashes over the
    // game. Being added last, it lies above the game and the dragonfly.
    panel_->x = panel_->fullWidth;
    panel_->touchable = false;
    addChild(panel_);
    BottomNavigator::reinitControllersOnButtons();

    // Nothing of the game is touched, nor its keys heard, until it can be seen.
    game_->tween(kFadeIn).delay(kFadeInDelay).alpha(1).then([this] { gameShown_ = true; });
    // The shell is told last, when both the game and the panel exist for it to navigate to.
    actScreenCh->isGameLoaded();
}

bool GameMobile::isGameInFront() const {
    // A panel on its way out no longer counts, because goToGame clears panelIn_ as the slide
    // starts. gameShown_ comes first, so nothing else is asked before the game has faded in.
    return gameShown_ && panel_ && !panelIn_ && actScreenCh->isShowing(ScreenBaseVO::ID_GAME_MAIN) &&
           !Shell::gameLock->isActive() && !Alert::anyOpen();
}

void GameMobile::changeBG(int val) {
    // The value 1 lays a second picture over the base one, and any other value fades it out again.
    // A repeated 1 replaces that picture and restarts its fade, so two never pile up.
    if (val == 1) {
        discard(night_);
        night_ = addBackground("background_horizontal_fg");
        night_->alpha = 0;
        night_->tween(kNightFade).alpha(1);
    } else if (night_) {
        night_->cancelTweens();
        // The member is emptied before the fade-out ends. A change back to 1 in the meantime makes
        // a new picture and leaves this one to release itself.
        std::exchange(night_, nullptr)->tween(kNightFade).alpha(0).thenRelease();
    }
}

void GameMobile::animateSomeObject() {
    if (dragonFly_)
        dragonFly_->launchDragonfly();
}

Tween GameMobile::slidePanelIn(int page) {
    panel_->loadScreen(page);
    panel_->touchable = panelIn_ = true;
    // A slide-out may still be running. Left alone, it would pull x the other way and then switch
    // the panel's touches off again.
    panel_->cancelTweens();
    return panel_->tween(kPanelSlide).x(0);
}

Tween GameMobile::openFromMenu(int page) {
    if (Shell::isMenuShowed)
        Shell::showMenu();
    actScreenCh->changeScreen(ScreenBaseVO::ID_GAME_MAIN, ScreenChanger::ANIM_TO_LEFT);
    // The caller gets the panel's own tween, so what it chains on runs once the page is in place.
    return slidePanelIn(page);
}

void GameMobile::goToHelp() {
    openFromMenu(RootScreen::HELP_SCR).then([] {
        TutorialTipController::getInstance().showTip("help", LockGame::TYPE_V_SWIPE_DU);
    });
}

void GameMobile::goToOptions() {
    openFromMenu(RootScreen::OPT_SCR);
}

void GameMobile::goToStats() {
    openFromMenu(RootScreen::STATS_SCR);
}

void GameMobile::goToShare() {
    // Taken before the lock and the panel appear, so that neither gets into the picture, and
    // before loadScreen, whose share page reads shareBmp when it comes up.
    shareBmp = std::make_shared<const Bitmap>(Stage::current().drawToBitmap());
    Shell::gameLock->setActivity(true, LockGame::TYPE_LOADING);
    slidePanelIn(RootScreen::SHARE_SCR).then([] {
        Shell::gameLock->setActivity(false, LockGame::TYPE_LOADING);
        UIController::getInstance().setUIhide(false);
    });
}

void GameMobile::goToGame() {
    panelIn_ = false;
    panel_->cancelTweens();
    // Until it is gone, what it still covers of the game is out of reach.
    panel_->tween(kPanelSlide).x(panel_->fullWidth).leaving().then([this] { panel_->touchable = false; });
}

void GameMobile::goToFirstScreen() {
    Shell::showMenu();
    // The win goes into the credit first, because the coin bar below reads the credit and would
    // otherwise show the sum without it.
    Controller::getInstance().takeWin(Take::AtOnce, false);
    if (const auto coinBar = SaveController::getInstance()->currentMoneyPicker.lock())
        coinBar->update(FlashVarsData::currentGameKeyChain->mathController->credit_GetMoney());
    if (const auto badge = AchievementsController::getInstance().currentMiniLevel.lock())
        badge->update();
    actScreenCh->changeScreen(ScreenBaseVO::ID_START_GAME, ScreenChanger::ANIM_TO_RIGHT);
}

} // namespace gw
