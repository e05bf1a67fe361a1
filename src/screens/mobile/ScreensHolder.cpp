/*
 * Brings up the shell in two steps: the constructor creates the save, purchase and achievement
 * services, and `start` builds the display layers. The save comes first, as the rank and medal
 * ladders take their counts from it.
 */
#include "screens/mobile/ScreensHolder.h"

#include "AtlasShelf.h"
#include "Fonts.h"
#include "achieve/AchievementsController.h"
#include "filestorage/SaveController.h"
#include "mobile/purchases/InAppPurchaseController.h"
#include "screens/mobile/SelectGamesScreen.h"
#include "ui/mobile/BottomNavigator.h"
#include "ui/mobile/LockGame.h"
#include "ui/mobile/ScreenChanger.h"
#include "utils/Constants.h"
#include "utils/FlashVarsData.h"

namespace gw {
namespace {
constexpr const char* kSaveName = "gwh";
}

ScreensHolder::ScreensHolder() {
    atAppEnd(resetShell);
    SaveController::create(kSaveName, FlashVarsData::initMoney);
    std::vector<std::string> productIds{"coin.pack_1", "coin.pack_2", "coin.pack_3",
                                        "coin.pack_4", "coin.pack_5", "coin.pack_6"};
    InAppPurchaseController::create(Constants::PURCHASES_ANDROID_KEY, std::move(productIds),
                                    Constants::STORE_ID);
    AchievementsController::create();
    initAchieves();
}

void ScreensHolder::start() {
    const double scale = FlashVarsData::scaleYState;
    theme_.emplace(AtlasShelf::get(kWidgetAtlas), Fonts::kIndicator, Fonts::kClarendon, scale);

    menuLayer = add();
    // The position is in screen pixels, so the bar's design height is multiplied by the scale to
    // make it rest on the bottom edge.
    navigator =
        menuLayer->addAt<BottomNavigator>({0, FlashVarsData::stageheight - BottomNavigator::mHeight * scale});
    navigator->setScale(scale);

    mainLayer = add();
    mainLayer->clipRect = FlashVarsData::screen();
    addTiledBackground(*mainLayer);

    const auto changer = mainLayer->add<ScreenChanger>();
    // Does nothing until the launcher puts in the function that closes its banner.
    changer->isGameLoaded = [] {};
    const auto launcher = make<SelectGamesScreen>(*changer);
    launcher->clipRect = FlashVarsData::screen();
    changer->addScreen({launcher, ScreenBaseVO::ID_START_GAME});
    changer->changeScreen(ScreenBaseVO::ID_START_GAME);

    // Added after the changer, so that it lies above the screens.
    gameLock = mainLayer->add<LockGame>();
    gameLock->setActivity(false);
}

} // namespace gw
