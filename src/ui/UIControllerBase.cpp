/*
 * Keeps the meters and buttons of the game screen in step with the game object, whichever bar has
 * filled the slots. Values go from the slot maths to the game object and from there to the meters
 * as text. Slots that only some layouts fill are checked where both layouts pass through; the
 * meters are not, so they must exist before the first refresh.
 */
#include "ui/UIControllerBase.h"

#include "IMainController.h"
#include "ModelBase.h"
#include "math/IMathController.h"
#include "objects/vo/UIOptionsVO.h"
#include "screens/prototype/GameFSBase.h"
#include "ui/IButtonBar.h"
#include "ui/components/LineSelectorsBase.h"
#include "utils/GamePortingHalper.h"

namespace gw {
namespace {

// With a coin value of 0.05, 200 credits become 10 in money.
std::string inMoney(Credits credits, const MainGameObject& game) {
    return GamePortingHalper::numberString(static_cast<double>(credits) * game.selectedDenom);
}

} // namespace

void UIControllerBase::updateInfos(bool fast) {
    // A fast refresh shows what the game object holds already, which may lag behind the maths.
    if (!fast)
        mainControllers.mathController->updateGameObject();

    const MainGameObject& game = mainControllers.modelBase->mainGameObject;
    // A win of zero leaves the meter blank, while the other meters show their zero.
    winTF->setNewValue(game.selectedWin ? std::to_string(game.selectedWin) : "");
    creditTF->setNewValue(std::to_string(game.selectedCredit));
    denominateTF->setNewValue(GamePortingHalper::denominateString(game.selectedDenom));
    linesTF->setNewValue(std::to_string(game.selectedLines));
    linesBetTF->setNewValue(std::to_string(game.selectedLineBet));
    betTF->setNewValue(std::to_string(game.selectedBet));
    cashTF->setNewValue(GamePortingHalper::numberString(game.selectedCash));
    betTF2->setNewValue(inMoney(game.selectedBet, game));
}

void UIControllerBase::showWinInMoney() {
    winTF2->setNewValue(
        inMoney(mainControllers.mathController->credit_GetWin(), mainControllers.modelBase->mainGameObject));
}

void UIControllerBase::hideWinInMoney() {
    winTF2->setNewValue("0");
}

void UIControllerBase::setWinVisible(bool flg) {
    winTF->view().visible = flg;
}

bool UIControllerBase::isBetAvilableCheck(bool enabledSpin) {
    const bool covered = mainControllers.mathController->isBetAvailaible();
    // An uncovered bet disables spin even during a spin. A covered one changes nothing unless
    // enabledSpin is set and the game is at rest. The slot may still be empty, and the answer is
    // returned all the same.
    if (spinButton && (!covered || (enabledSpin && mainControllers.mainController->isAtRest())))
        spinButton->setEnabled(covered);
    return covered;
}

void UIControllerBase::setSpinButtonEnabled(bool flg) {
    for (const auto& meter : {denominateTF, linesTF, linesBetTF})
        meter->setEnabled(flg);
    lineSelector->setEnabled(flg);
    // The bars fill different slots, so empty ones are skipped. Stop, take win, risk and autoplay
    // are left out and need their own calls.
    for (const auto& button : {spinButton, maxBetButton, linesUpBtn, betUpBtn, shareButton, homeBtn})
        if (button)
            button->setEnabled(flg);
}

void UIControllerBase::setStopButtonVisible(bool flg) {
    stopButton->visible = flg;
}

void UIControllerBase::configureMobileUI() {
    betUpBtn->visible = UIOptionsVO::isBetUpShow;
    linesUpBtn->visible = UIOptionsVO::isLinesUpShow;
    riskButton->visible = UIOptionsVO::isDoubleShow;
    shareButton->visible = UIOptionsVO::isShareShow;
}

void UIControllerBase::setUIhide(bool flg) {
    activeButtonBar->setUIhide(flg);
}

void UIControllerBase::shareGo() {
    setUIhide(true);
    topLevelWrapper->goToShare();
}

} // namespace gw
