/*
 * Draws a plate with an amount of coins, fades it in and out and, unless told not to, credits the
 * amount. Crediting has two halves: the save file, and the game in progress if there is one. A
 * caller that has written the save itself uses only the second half, through addToRunningGame().
 */
#include "ui/mobile/MoneyEarnedPlate.h"

#include "AssetsMobileBase.h"
#include "Fonts.h"
#include "IMainController.h"
#include "filestorage/SaveController.h"
#include "math/IMathController.h"
#include "objects/vo/GameControlChainsVO.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "sounds/SoundController.h"
#include "ui/UIControllerBase.h"
#include "utils/FlashVarsData.h"
#include "utils/GamePortingHalper.h"

namespace gw {
namespace {

constexpr Point kPadCentre{0, 100};
constexpr Rect kAmountBox{-45, 80, 130, 42};
constexpr double kAmountSize = 42;
constexpr Point kCoinAt{-82, 81};
constexpr Point kCaptionCentre{0, 8};
constexpr double kCaptionScale = 1.6;

constexpr Seconds kFade = 0.5s;
constexpr Seconds kStay = 3s;

} // namespace

MoneyEarnedPlate::MoneyEarnedPlate(int mn, bool noSave) : money(mn), noSave(noSave) {
    // Invisible until show() fades it in, and it takes no touches from what lies beneath.
    alpha = 0;
    touchable = false;
}

void MoneyEarnedPlate::onAddetToStage() {
    centered(addAt<Image>(kPadCentre, shellPicture("earnedcoins_pad")));
    addAt<TextField>(kAmountBox.origin(), kAmountBox.width, kAmountBox.height, std::to_string(money),
                     Fonts::kClarendon, kAmountSize);
    addAt<Image>(kCoinAt, shellPicture("coin_w_stroke"));
    // Turned upside down; centred first, so that it flips in place.
    centered(add<Image>(shellPicture("rank_plate")))->scaleY = -1;
    centered(addAt<Image>(kCaptionCentre, shellPicture("u_earned")))->setScale(kCaptionScale);
    // Comes after the last child. The amount is fixed at construction, so the drawn plate need not
    // change.
    flatten();
}

void MoneyEarnedPlate::show() {
    tween(kFade).alpha(1);
    // Counted from the start of the fade-in: the plate is fully visible from 0.5 to 3 seconds and
    // gone at 3.5.
    after(kStay, [this] { tween(kFade).alpha(0).thenRelease(); });
    playBaseSound("resto_cashout");
    if (noSave)
        return;
    SaveController::getInstance()->addBuyedMoney(money);
    addToRunningGame(money);
}

void MoneyEarnedPlate::addToRunningGame(int mn) {
    // With no game, or one whose math controller is not there yet, the coins stay in the save
    // alone.
    const GameControlChainsVO* game = FlashVarsData::currentGameKeyChain;
    if (!game || !game->mathController)
        return;
    // At rest the coins may be what lets the player spin again. A spin or a bonus checks the bet when it
    // ends.
    game->mathController->addMoney(mn, game->mainController->isAtRest());
    // After addMoney(), so that the meters show the new credit.
    game->uiController->updateInfos();
}

} // namespace gw
