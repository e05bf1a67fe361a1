#include "math/wrappers/CBetManager.h"

#include "slotmath/Machine.h"

namespace gw {

int CBetManager::getCurrentLines() const {
    return machine_.lines().value();
}

std::vector<int> CBetManager::getLineValues() const {
    return machine_.lines().values();
}

void CBetManager::setLines(int value) {
    machine_.lines().set(value);
}

void CBetManager::setNextLines() {
    machine_.lines().cycle();
}

void CBetManager::setPrevLines() {
    machine_.lines().stepDown();
}

int CBetManager::getCurrentBets() const {
    return machine_.betPerLine().value();
}

std::vector<int> CBetManager::getBetValues() const {
    return machine_.betPerLine().values();
}

void CBetManager::setBets(int value) {
    machine_.betPerLine().set(value);
}

void CBetManager::setNextBets() {
    machine_.betPerLine().cycle();
}

void CBetManager::setPrevBets() {
    machine_.betPerLine().stepDown();
}

Credits CBetManager::getTotalBet() const {
    return machine_.totalBet();
}

bool CBetManager::isBetAvailaible() const {
    return machine_.wallet().covers(machine_.totalBet());
}

} // namespace gw
