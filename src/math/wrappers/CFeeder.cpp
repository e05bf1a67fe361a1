/*
 * Hands out symbols from the module, which holds the counts: setSymbolCount sets how many each
 * reel gets, getNextSymbol draws one and getSymbolRemain tells what is left.
 */
#include "math/wrappers/CFeeder.h"

#include "math/wrappers/ReelList.h"
#include "slotmath/Machine.h"

namespace gw {

ExtendedMatrix CFeeder::getExtendedMatrix(bool pre) const {
    // `landed` belongs to the spin and stays as it was before a nudge, while the feeder's position
    // follows the nudge.
    return pre ? machine().spin().landed : machine().feeder().position();
}

void CFeeder::setSymbolCount(const std::array<int, 5>& counts) {
    machine().feeder().setSymbolCount(counts);
}

int CFeeder::getSymbolRemain(int reel) const {
    return machine().feeder().remaining(reel);
}

int CFeeder::getNextSymbol(int reel) {
    return machine().feeder().next(reel);
}

std::vector<int> CFeeder::getLongSpin() const {
    return reelList(machine().longSpins());
}

void CFeeder::stop() {
    machine().feeder().stop();
}

int CFeeder::getHeadSize() const {
    return slotmath::Feeder::kHeadRows;
}

int CFeeder::getBottomSize() const {
    return slotmath::Feeder::kBottomRows;
}

void CFeeder::setLoop() {
    machine().feeder().setLoop();
}

void CFeeder::stopLoop() {
    machine().feeder().stopLoop();
}

} // namespace gw
