/*
 * Gives the game the module's wallet, with money and denomination in hundredths but credit and win
 * in credits.
 */
#include "math/wrappers/CCreditManager.h"

#include "slotmath/Machine.h"

namespace gw {

void CCreditManager::setMoney(Hundredths value) {
    machine().wallet().setMoney(value);
}

Hundredths CCreditManager::getMoney() const {
    return machine().wallet().money();
}

Credits CCreditManager::getCredit() const {
    return machine().wallet().credit();
}

Credits CCreditManager::getWin() const {
    return machine().wallet().win();
}

// Asks the machine and not the wallet, whose win lacks a love prize until that is registered.
Hundredths CCreditManager::getHeldMoney() const {
    return machine().heldMoney();
}

// Changes the module only; the save on phones is made by MathController::credit_TakeWin.
void CCreditManager::takeWin() {
    machine().wallet().takeWin();
}

int CCreditManager::getCurrentDenomination() const {
    return machine().wallet().denomination.value();
}

void CCreditManager::setDenomination(int value) {
    machine().wallet().denomination.set(value);
}

std::vector<int> CCreditManager::getDenominationValues() const {
    return machine().wallet().denomination.values();
}

// Uses stepUp, where lines and bets use cycle.
void CCreditManager::setNextDenomination() {
    machine().wallet().denomination.stepUp();
}

void CCreditManager::setPrevDenomination() {
    machine().wallet().denomination.stepDown();
}

} // namespace gw
