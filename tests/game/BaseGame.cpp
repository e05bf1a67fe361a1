/*
 * Sets the money through a first run of the app, then restarts so the game begins with it.
 */
#include "BaseGame.h"

#include "filestorage/SaveController.h"

namespace gw {

void BaseGame::enterWithMoney(HarnessOptions options, double money) {
    app_.emplace(std::move(options));
    ASSERT_TRUE(app().enterLauncher());
    SaveController::getInstance()->updateSaveObject(money);
    app().restart();
    ASSERT_TRUE(app().enterGame());
}

} // namespace gw
