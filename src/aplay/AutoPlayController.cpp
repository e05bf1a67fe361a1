/*
 * Keeps the autoplay options and takes the decision at each rest of the game: spin again, wait or
 * stop. autoPlayGo() starts a spin and so leads to the next rest, where it is asked again. If it
 * has to wait, it changes no count, and goOnFromRest() asks again from the frame loop. Apart from
 * the constructor and autoplayOffCheck()'s rules, the work goes through the current game's key
 * chain, which must be set by then.
 */
#include "aplay/AutoPlayController.h"

#include "IMainController.h"
#include "ModelBase.h"
#include "math/IMathController.h"
#include "screens/prototype/GameFSBase.h"
#include "ui/IButtonBar.h"
#include "ui/UIControllerBase.h"
#include "utils/FlashVarsData.h"

namespace gw {
namespace {

constexpr int kRoundsStep = 50;
constexpr int kMostRounds = 950;

const GameControlChainsVO& chain() {
    return *FlashVarsData::currentGameKeyChain;
}

} // namespace

AutoPlayController::AutoPlayController() {
    // The choices are 10, 25, 50, 100, 150 and so on up to 950.
    autoplayOptions.roundsList = {"10", "25"};
    for (int rounds = kRoundsStep; rounds <= kMostRounds; rounds += kRoundsStep)
        autoplayOptions.roundsList.push_back(std::to_string(rounds));
}

void AutoPlayController::autoplayBtnEnabled(bool isEnbl) {
    autoplayOptions.isActivate = isEnbl;
    if (!isEnbl)
        autoplayOptions.isStarted = false;
    chain().uiController->activeButtonBar->autoPlayIsOn();
}

void AutoPlayController::autoPlayGo() {
    if (!autoplayOptions.isActivate)
        return;
    UIControllerBase& ui = *chain().uiController;

    if (!autoplayOptions.isStarted) {
        ui.activeButtonBar->autoPlayIsOn();
    } else if (autoplayOffCheck() || !chain().mathController->isBetAvailaible()) {
        // The stop rules come before the check for a covered game, so autoplay can end under a
        // cover. No spin follows, so the spin button is given back here.
        autoplayBtnEnabled(false);
        ui.setSpinButtonEnabled(true);
    } else if (!ui.topLevelWrapper->isGameInFront()) {
        ui.activeButtonBar->autoPlayIsOn();
    } else {
        // The round is taken before its spin: with 1 left, the count drops to 0, the reels spin,
        // and the next rest finds 0 and stops.
        --autoplayOptions.autoplay_rounds;
        ui.activeButtonBar->autoPlayIsOn();
        chain().mainController->startReelsSpin();
    }
}

void AutoPlayController::goOnFromRest() {
    const UIControllerBase& ui = *chain().uiController;
    if (autoplayOptions.isStarted && chain().mainController->isAtRest() && ui.spinButton->enabled() &&
        ui.topLevelWrapper->isGameInFront())
        autoPlayGo();
}

bool AutoPlayController::autoplayOffCheck() const {
    const AutoplayOptionsVO& rules = autoplayOptions;
    const Credits win = chain().modelBase->mainGameObject.selectedWin;
    const Credits credit = chain().modelBase->mainGameObject.selectedCredit;
    // A limit of 0 is switched off, and the comparisons are strict: with a single-win limit of
    // 100, a win of 100 plays on and 101 stops. Both credit limits are compared with the credit
    // itself, not with a change in it.
    return rules.isActivate &&
           (rules.autoplay_rounds <= 0 || (rules.stop_if_any_win && win > 0) ||
            (rules.stop_if_credit_decreases > 0 && credit < rules.stop_if_credit_decreases) ||
            (rules.stop_if_single_win_more > 0 && win > rules.stop_if_single_win_more) ||
            (rules.stop_if_credit_increases > 0 && credit > rules.stop_if_credit_increases));
}

} // namespace gw
