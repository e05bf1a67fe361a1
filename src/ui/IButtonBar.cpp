/*
 * Connects the main buttons in the UI controller's slots to the game controller, and picks which
 * of spin and the two autoplay buttons is seen. wireMainButtons dereferences those slots
 * unchecked, so a bar must fill them first. The choice of button is read afresh from the autoplay
 * options at each call; no copy of that state is kept here.
 */
#include "ui/IButtonBar.h"

#include "Controller.h"
#include "Fonts.h"
#include "aplay/AutoPlayController.h"
#include "ui/UIController.h"

namespace gw {
namespace {
constexpr double kRoundsFontSize = 60;
/// By then the win meter exists too.
constexpr Seconds kFirstRefresh = 0.1s;
} // namespace

void IButtonBar::wireMainButtons(const Rect& roundsBox) {
    UIController& ui = UIController::getInstance();
    Controller& controller = Controller::getInstance();

    onPress(*ui.spinButton, &Controller::startReelsSpin, controller);
    onPress(*ui.stopButton, &Controller::stopReelsSpin, controller);
    onPress(*ui.riskButton, &Controller::playRisk, controller);
    ui.takeWinButton->triggered.connect(*this, [&controller] { controller.takeWin(Take::Counted); });
    for (const auto& button : {ui.autoPlayButton, ui.autoPlayButtonOn}) {
        button->setLabel(Fonts::kIndicator, kRoundsFontSize, kWhite, roundsBox);
        onPress(*button, &UIController::autoplayPressed, ui);
    }
    ui.autoPlayButton->name = "autoplay_start";
    ui.autoPlayButtonOn->name = "autoplay_pause";

    ui.takeWinButton->setEnabled(false);
    ui.riskButton->setEnabled(false);
    ui.stopButton->visible = false;
    // With the default argument this can only disable spin, when the credit does not cover the
    // bet; it does not enable it.
    ui.isBetAvilableCheck();
    autoPlayIsOn();
}

void IButtonBar::refreshMetersSoon() {
    after(kFirstRefresh, [] { UIController::getInstance().updateInfos(); });
}

void IButtonBar::autoPlayIsOn() {
    UIController& ui = UIController::getInstance();
    const AutoplayOptionsVO& options = AutoPlayController::getInstance().autoplayOptions;
    // At most one of the three is visible. Autoplay off gives spin, on but not started gives the
    // waiting button, on and started gives the running one.
    ui.spinButton->visible = !options.isActivate;
    ui.autoPlayButton->visible = options.isActivate && !options.isStarted;
    ui.autoPlayButtonOn->visible = options.isActivate && options.isStarted;
    for (const auto& button : {ui.autoPlayButton, ui.autoPlayButtonOn})
        button->setText(std::to_string(options.autoplay_rounds));
}

void IButtonBar::autoplayIsHide(bool flg) {
    UIController& ui = UIController::getInstance();
    ui.autoPlayButton->visible = ui.autoPlayButtonOn->visible = flg;
}

} // namespace gw
