/*
 * Compares what the screen shows at rest with a fresh view of the module and with the ledger's own
 * account of money and wins. `checkRest` goes through the reels, then the meters, then the
 * controls, and the first mismatch ends the run with a `Violation`. It changes nothing, but it has
 * to be called at rest, since moving reels or a running count would differ from the final values.
 */
#include "soak/RestCheck.h"

#include "aplay/AutoPlayController.h"
#include "objects/game/Reels.h"
#include "soak/Violation.h"
#include "ui/UIController.h"
#include "utils/FlashVarsData.h"

#include <cmath>

namespace gw::soak {
namespace {

/// An empty meter shows 0. One of money counts as its hundredths.
void checkMeter(const char* name, const ITextFieldBase& meter, std::int64_t expected, int unit = 1) {
    const std::string text(meter.shownValue());
    // Adding the comparison skips a leading dollar sign, and text without a number reads as 0.
    // With a unit of 100, "$12.34" becomes 1234; rounding is needed because the product of a
    // fraction may fall just beside the whole number.
    const double shown = std::strtod(text.c_str() + text.starts_with('$'), nullptr);
    require(std::llround(shown * unit) == expected, "at rest the {} meter shows \"{}\" for {}", name, text,
            expected);
}

void checkMeters(const UIController& ui, const Module& module, const Ledger& ledger) {
    constexpr int kMoney = 100;
    const slotmath::Bet bet = module.bet();
    // Money and coin value are both in hundredths, so 1050 at a coin of 5 has to show as 210
    // credits.
    checkMeter("credit", *ui.creditTF, ledger.money() / module.coin());
    checkMeter("lines", *ui.linesTF, bet.lines);
    checkMeter("line bet", *ui.linesBetTF, bet.perLine);
    checkMeter("bet", *ui.betTF, bet.total());
    // A win that has been taken stays on the meter while it falls away.
    if (ledger.pendingWin() > 0)
        checkMeter("win", *ui.winTF, ledger.pendingWin());
    if (FlashVarsData::isMobileUI())
        return;
    checkMeter("coin value", *ui.denominateTF, module.coin(), kMoney);
    checkMeter("cash", *ui.cashTF, ledger.money(), kMoney);
    // Credits times the coin value gives hundredths: a bet of 20 at a coin of 5 is 100, shown as
    // 1.00.
    checkMeter("bet in money", *ui.betTF2, bet.total() * module.coin(), kMoney);
    // Unlike the win in credits, this meter is also checked when no win is pending, and then has
    // to show 0 or nothing.
    checkMeter("win in money", *ui.winTF2, ledger.pendingWin() * module.coin(), kMoney);
}

// Autoplay decides which one button of three may show: the lit one while it is started, the plain
// autoplay button while it is only activated, and spin when it is off.
void checkControls(const UIController& ui, const Module& module, const Ledger& ledger) {
    const AutoplayOptionsVO& autoplay = AutoPlayController::getInstance().autoplayOptions;
    require(!ui.stopButton->visible, "the stop button shows at rest");
    require(ui.spinButton->enabled() == ledger.covers(module), "at rest spin is {}",
            ledger.covers(module) ? "disabled though the bet is covered" : "enabled without cover");
    // Running, autoplay rests only until the bet is covered and nothing is over the game (`WatchedApp` sees
    // that it goes on then), and the game rests meanwhile as it would with autoplay paused.
    if (autoplay.isStarted)
        require(!ui.spinButton->visible && !ui.autoPlayButton->visible && ui.autoPlayButtonOn->visible,
                "autoplay waits, but does not show as on");
    else
        require(ui.spinButton->visible != autoplay.isActivate &&
                    ui.autoPlayButton->visible == autoplay.isActivate && !ui.autoPlayButtonOn->visible,
                "at rest the wrong one of spin and the autoplay buttons shows");
    require(ui.linesBetTF->enabled() && (!ui.homeBtn || ui.homeBtn->enabled()),
            "at rest the bet controls or the menu button are disabled");
    // Checked both ways: the button has to work with a win pending and must not without one. Being
    // enabled but not touchable counts as not working.
    require((ui.takeWinButton->enabled() && ui.takeWinButton->touchable) == (ledger.pendingWin() > 0),
            "at rest the take-win button does not match the pending win of {}", ledger.pendingWin());
    require(ui.riskButton->enabled() == module->canGamble(), "at rest the double button is wrongly {}",
            module->canGamble() ? "disabled" : "enabled");
}

} // namespace

void checkRest(const Ledger& ledger) {
    const UIController& ui = UIController::getInstance();
    const Module module;
    // The reels are held to the window as it stands after the nudge, not as it was dealt.
    const slotmath::Matrix window = module->spin().nudged();
    for (int reel = 0; reel < slotmath::kReels; ++reel)
        for (int cell = 1; cell <= slotmath::kRows; ++cell)
            require(ui.reelsHolder->reels[reel]->symbols[cell]->sid == window[reel][cell],
                    "at rest reel {} does not show the module's window", reel + 1);
    checkMeters(ui, module, ledger);
    checkControls(ui, module, ledger);
}

} // namespace gw::soak
