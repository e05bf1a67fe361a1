#include "math/wrappers/CCreditManager.h"

#include "slotmath/Machine.h"

namespace gw {

void CCreditManager::setMoney(Hundredths value) {
    machine_.wallet().setMoney(value);
}

Hundredths CCreditManager::getMoney() const {
    return machine_.wallet().money();
}

Credits CCreditManager::getCredit() const {
    return machine_.wallet().credit();
}

Credits CCreditManager::getWin() const {
    return machine_.wallet().win();
}

Hundredths CCreditManager::getHeldMoney() const {
    return machine_.wallet().heldMoney();
}

void CCreditManager::takeWin() {
    machine_.wallet().takeWin();
}

int CCreditManager::getCurrentDenomination() const {
    return machine_.wallet().denomination.value();
}

void CCreditManager::setDenomination(int value) {
    machine_.wallet().denomination.set(value);
}

std::vector<int> CCreditManager::getDenominationValues() const {
    return machine_.wallet().denomination.values();
}

void CCreditManager::setNextDenomination() {
    machine_.wallet().denomination.stepUp();
}

void CCreditManager::setPrevDenomination() {
    machine_.wallet().denomination.stepDown();
}

} // namespace gw
