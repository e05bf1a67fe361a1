/*
 * Answers the game's questions about the volcano games from the module, turning its values into
 * the types that the game reads. Nothing is cached here, so two calls can differ once the module
 * has moved on between them.
 */
#include "math/wrappers/CVolcano.h"

#include "slotmath/Machine.h"

namespace gw {

bool CVolcano::isStarted() const {
    return machine().volcano().isStarted();
}

bool CVolcano::isActive() const {
    return machine().volcano().isActive();
}

int CVolcano::getAddedSpins() const {
    // The same count as `getTotalSpins`, so it does not shrink as spins are played.
    return machine().volcano().totalSpins();
}

std::vector<int> CVolcano::getInitSpins() const {
    const auto offers = machine().volcano().offeredSpins();
    return {offers.begin(), offers.end()};
}

bool CVolcano::isClosing() const {
    return machine().volcano().isClosing();
}

bool CVolcano::isMysteryPrize() const {
    return machine().volcano().mysteryPrize() > 0;
}

Credits CVolcano::getTotalWin() const {
    return machine().volcanoTotal();
}

FinalWinMatrix CVolcano::getFinalWin() const {
    return machine().volcano().cellPrizes();
}

bool CVolcano::registerWin() {
    return machine().finishVolcanoGames();
}

Credits CVolcano::getBetPerRotation() const {
    return machine().volcano().betPerSpin();
}

int CVolcano::getSpinNumber() const {
    return machine().volcano().spinsPlayed();
}

int CVolcano::getTotalSpins() const {
    return machine().volcano().totalSpins();
}

WindowMatrix CVolcano::getFreezeMatrix(bool pre) const {
    const slotmath::PerReel<slotmath::RowSet> held = machine().volcano().held(pre);
    WindowMatrix window{};
    // Each held set is spread over its rows: with only row 1 held, the reel's cell 1 becomes
    // kVolcano and its other cells 0.
    for (int reel = 0; reel < slotmath::kReels; ++reel)
        for (int row = 0; row < slotmath::kRows; ++row)
            window[reel][row] = slotmath::contains(held[reel], row) ? slotmath::kVolcano : 0;
    return window;
}

} // namespace gw
