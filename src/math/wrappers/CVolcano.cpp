#include "math/wrappers/CVolcano.h"

#include "slotmath/Machine.h"

namespace gw {

bool CVolcano::isStarted() const {
    return machine_.volcano().isStarted();
}

bool CVolcano::isActive() const {
    return machine_.volcano().isActive();
}

int CVolcano::getAddedSpins() const {
    return machine_.volcano().totalSpins();
}

std::vector<int> CVolcano::getInitSpins() const {
    const auto offers = machine_.volcano().offeredSpins();
    return {offers.begin(), offers.end()};
}

bool CVolcano::isClosing() const {
    return machine_.volcano().isClosing();
}

bool CVolcano::isMysteryPrize() const {
    return machine_.volcano().mysteryPrize() > 0;
}

Credits CVolcano::getTotalWin() const {
    return machine_.volcanoTotal();
}

FinalWinMatrix CVolcano::getFinalWin() const {
    return machine_.volcano().cellPrizes();
}

} // namespace gw
