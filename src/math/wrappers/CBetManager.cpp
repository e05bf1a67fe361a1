/*
 * Passes the calls on to the module's settings for lines and bet per line and keeps no copy, so a
 * change made here holds for every wrapper of the same module. Stepping up uses cycle, stepping
 * down uses stepDown.
 */
#include "math/wrappers/CBetManager.h"

#include "slotmath/Machine.h"

namespace gw {

int CBetManager::getCurrentLines() const {
    return machine().lines().value();
}

std::vector<int> CBetManager::getLineValues() const {
    return machine().lines().values();
}

void CBetManager::setLines(int value) {
    machine().lines().set(value);
}

void CBetManager::setNextLines() {
    machine().lines().cycle();
}

void CBetManager::setPrevLines() {
    machine().lines().stepDown();
}

int CBetManager::getCurrentBets() const {
    return machine().betPerLine().value();
}

std::vector<int> CBetManager::getBetValues() const {
    return machine().betPerLine().values();
}

void CBetManager::setBets(int value) {
    machine().betPerLine().set(value);
}

void CBetManager::setNextBets() {
    machine().betPerLine().cycle();
}

void CBetManager::setPrevBets() {
    machine().betPerLine().stepDown();
}

Credits CBetManager::getTotalBet() const {
    return machine().totalBet();
}

// Checks the whole bet, not the bet per line: 20 lines at 5 credits need 100.
bool CBetManager::isBetAvailaible() const {
    return machine().wallet().covers(machine().totalBet());
}

bool CBetManager::isBetChangeAvailaible() const {
    return !machine().volcano().isActive();
}

} // namespace gw
