/*
 * Carries the game's calls to the wrappers round one slot-maths module and turns the answers into
 * the game's units and objects. A spin begins in nextReelInit, which decides the outcome before
 * the reels are fed; getNextSymbol then hands out the symbols, and getWinlinesList and the bonus
 * checks read out the result. The module keeps money in whole hundredths, and this code converts
 * it to and from doubles in currency units.
 */
#include "math/MathController.h"

#include "filestorage/SaveController.h"
#include "objects/game/ReelsBase.h"
#include "objects/vo/WinLineVO.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "ui/UIController.h"
#include "utils/FlashVarsData.h"

#include <cmath>

namespace gw {
namespace {
// A double, so that dividing a whole number keeps the fraction: 5 / 100 gives 0.05, not 0.
constexpr double kHundredths = 100;
/// Symbols that a reel is fed beyond its left neighbour's, and for each long spin up to its own.
constexpr int kSymbolsPerReel = 5;
constexpr int kSymbolsPerLongSpin = 20;
} // namespace

MathController::MathController() : m_math(Runtime::current().outcomeSeed()) {
    valid = m_math.init_from_dump(CGameMath::embedded_text());
    trace(valid ? "slot maths ready" : "slot maths: bad start data");
}

void MathController::setMoney(double mn, bool checkBetAvailable) {
    // Rounded, as a plain cast could lose a hundredth: 0.29 * 100 comes out just under 29.
    m_credit.setMoney(std::llround(mn * kHundredths));
    if (checkBetAvailable)
        onMoneyAddetHandler();
}

void MathController::addMoney(double mn, bool checkBetAvailable) {
    setMoney(credit_GetMoney() + mn, checkBetAvailable);
}

void MathController::onMoneyAddetHandler() {
    UIController::getInstance().isBetAvilableCheck(true);
}

double MathController::credit_GetMoney() const {
    return static_cast<double>(m_credit.getMoney()) / kHundredths;
}

void MathController::updateGameObject() {
    MainGameObject& game = model.mainGameObject;
    game.selectedCredit = m_credit.getCredit();
    game.selectedDenom = m_credit.getCurrentDenomination() / kHundredths;
    game.selectedLines = m_betManager.getCurrentLines();
    game.selectedLineBet = m_betManager.getCurrentBets();
    game.selectedBet = m_betManager.getTotalBet();
    game.selectedCash = credit_GetMoney();
}

void MathController::nextReelInit() {
    // A refused spin still goes on, since the reels need their counts to reach the losing window.
    if (!m_reels.start())
        trace("slot maths: spin refused");
    // Comes after the start, so the saved money is already without the bet if the app ends during
    // the spin.
    saveMoneyOnPhones();

    std::array<int, MainGameObject::reelCount> counts{};
    for (int reel = 0; reel < MainGameObject::reelCount; ++reel)
        counts[reel] = 1 + kSymbolsPerReel * reel;

    // Grows along the list, so each long reel gets more than the one before: with reels 3 and 4,
    // counts 16 and 21 become 36 and 61.
    int extra = 0;
    for (const int reel : m_feeder.getLongSpin()) {
        UIController::getInstance().reelsHolder->reels[reel]->goDopSpeen();
        extra += kSymbolsPerLongSpin;
        counts[reel] += extra;
    }
    m_feeder.setSymbolCount(counts);
}

int MathController::getNextSymbol(int reelId) {
    const int symbol = m_feeder.getNextSymbol(reelId);
    if (symbol < 0)
        trace("error get symbol");
    return symbol;
}

std::vector<Ptr<WinLineBaseVO>> MathController::getWinlinesList() {
    auto& wilds = model.currentWilds;
    wilds.clear();
    model.wildDrawed = false;

    std::vector<Ptr<WinLineBaseVO>> result;
    // Lines may share a wild, yet its reel is listed once: reels {1, 2} and {2} give 1, 2.
    for (const SWinLine& line : m_reels.getLines()) {
        // On the closing free spin the stand-ins are volcanoes, which do not expand.
        if (!m_volcano.isClosing())
            for (const int reel : line.with_wild)
                if (std::find(wilds.begin(), wilds.end(), reel) == wilds.end())
                    wilds.push_back(reel);

        result.push_back(make<WinLineVO>(line.line_no + 1, line.amount, line.symbol, line.with_wild));
        result.back()->pay = line.pay;
    }
    return result;
}

void MathController::credit_TakeWin() {
    m_credit.takeWin();
    saveMoneyOnPhones();
}

void MathController::saveHeldMoney() {
    saveOnPhones(m_credit.getHeldMoney());
}

void MathController::saveOnPhones(Hundredths money) {
    if (!FlashVarsData::isDesktop())
        SaveController::getInstance()->updateSaveObject(static_cast<double>(money) / kHundredths);
}

// After a loss the money alone replaces a save that held the win: 12.00 with a win of 2.00 in it
// becomes 10.00. A gamble that leaves a win saves nothing here.
int MathController::getRiskResult(int black) {
    const int suit = m_risk.registerWin(black);
    // A win saved when the app was last put away must not come back after a kill.
    if (m_credit.getWin() == 0)
        saveMoneyOnPhones();
    return suit;
}

GameCardVO MathController::getRiskCard(int su) {
    // A unit of 0 gives 1 and a unit of 1 gives CARD_VAL_KING; the slot maths is not asked.
    const long value =
        1 + std::lround(Runtime::current().cosmetic().unit() * (GameCardVO::CARD_VAL_KING - 1));
    return {std::to_string(value), su};
}

std::vector<double> MathController::getDenominationsList() const {
    std::vector<double> result;
    for (const int value : m_credit.getDenominationValues())
        result.push_back(value / kHundredths);
    return result;
}

// Changes the model when games are due; isVulkanoBonusWon asks the same without doing so.
bool MathController::checkVulkanoBonus() {
    if (!m_volcano.isStarted())
        return false;
    model.globalGameMode = Model::VULKAN_MODE_BEGIN;
    model.activeVulkanGame = VulkanGameVO(m_volcano.getAddedSpins());
    return true;
}

std::optional<std::array<int, 5>> MathController::checkRevolvers() {
    if (!m_revolver.isActive())
        return std::nullopt;
    // From here on getExtendedMatrix gives the nudged position unless `pre` is set.
    m_revolver.setReelsStop();
    return m_revolver.getSymbolsCount();
}

} // namespace gw
