/*
 * Shorthands for reading the player's money in two places: the save, and the coin total on
 * display.
 */
#pragma once

#include "filestorage/SaveController.h"
#include "harness/Play.h"
#include "platform/display/TextField.h"

#include <gmock/gmock.h>

namespace gw {

inline double savedMoney() {
    return SaveController::getInstance()->getMoneyFromSave();
}

inline std::string coinTotal(Harness& app) {
    return app.find<TextField>("coin_total")->text();
}

} // namespace gw
