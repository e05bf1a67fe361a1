/*
 * Runs the shell's shared state: the bottom menu, the loader, the exit prompt and the saving of
 * held money. It is all static, so every screen acts on the same layers, which must be set before
 * the menu is toggled. The menu and the loader share the one gameLock.
 */
#include "screens/prototype/ScreenHolderForMobileBase.h"

#include "AssetsMobileBase.h"
#include "math/IMathController.h"
#include "objects/vo/GameControlChainsVO.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/Alert.h"
#include "ui/MirroredPair.h"
#include "ui/mobile/BottomNavigator.h"
#include "ui/mobile/LockGame.h"
#include "utils/FlashVarsData.h"

namespace gw {
namespace {

constexpr Seconds kMenuSlide = 0.2s;

void leaveApp() {
    ScreenHolderForMobileBase::keepHeldMoney();
    Runtime::current().exit();
}

} // namespace

void ScreenHolderForMobileBase::showMenu() {
    isMenuShowed = !isMenuShowed;
    gameLock->setActivity(isMenuShowed);
    navigator->setEnabled(isMenuShowed);

    // The old watch goes first, so a closed menu leaves no touch handler behind that would open it
    // again.
    menuTouchWatch_.cancel();
    if (isMenuShowed)
        menuTouchWatch_ = gameLock->touched.connect(*gameLock, [](const Touch& touch) {
            if (touch.phase == TouchPhase::Began)
                showMenu();
        });

    // A slide still under way is dropped, or it would go on moving the layer against the new one.
    mainLayer->cancelTweens();
    mainLayer->tween(kMenuSlide).y(isMenuShowed ? -BottomNavigator::mHeight * FlashVarsData::scaleYState : 0);
}

void ScreenHolderForMobileBase::showSpinner(bool on) {
    gameLock->setActivity(on, LockGame::TYPE_LOADING);
}

void ScreenHolderForMobileBase::exitAlertShow() {
    // The flag stays set while the prompt is open, so further calls add no second one; "No" clears
    // it.
    if (std::exchange(isAlertShowed, true))
        return;
    Alert::show("Are you sure you want to exit?", "Exit game",
                {{"Yes", leaveApp}, {"No", [] { isAlertShowed = false; }}});
}

void ScreenHolderForMobileBase::keepHeldMoney() {
    if (const GameControlChainsVO* chain = FlashVarsData::currentGameKeyChain)
        chain->mathController->saveHeldMoney();
}

void ScreenHolderForMobileBase::addTiledBackground(Node& parent) {
    parent.addAt<MirroredPair>({FlashVarsData::stagewidth / 2, 0}, shellPicture("bg_tiled"))
        ->setScale(FlashVarsData::scaleYState);
}

void ScreenHolderForMobileBase::resetShell() {
    mainLayer = menuLayer = nullptr;
    gameLock = nullptr;
    navigator = nullptr;
    isMenuShowed = isAlertShowed = false;
}

} // namespace gw
