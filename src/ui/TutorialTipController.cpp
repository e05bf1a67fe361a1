/*
 * Activates the game lock with the given hint type, unless the save controller reports that name
 * as already shown.
 */
#include "ui/TutorialTipController.h"

#include "filestorage/SaveController.h"
#include "screens/prototype/ScreenHolderForMobileBase.h"
#include "ui/mobile/LockGame.h"

namespace gw {

void TutorialTipController::showTip(std::string_view name, int type) const {
    if (!SaveController::getInstance()->checkTipIsShowed(name))
        ScreenHolderForMobileBase::gameLock->setActivity(true, type);
}

} // namespace gw
