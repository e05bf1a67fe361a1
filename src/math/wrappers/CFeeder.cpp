#include "math/wrappers/CFeeder.h"

#include "math/wrappers/ReelList.h"
#include "slotmath/Machine.h"

namespace gw {

ExtendedMatrix CFeeder::getExtendedMatrix(bool pre) const {
    return pre ? machine_.spin().landed : machine_.feeder().position();
}

void CFeeder::setSymbolCount(const std::array<int, 5>& counts) {
    machine_.feeder().setSymbolCount(counts);
}

int CFeeder::getSymbolRemain(int reel) const {
    return machine_.feeder().remaining(reel);
}

int CFeeder::getNextSymbol(int reel) {
    return machine_.feeder().next(reel);
}

std::vector<int> CFeeder::getLongSpin() const {
    return reelList(machine_.longSpins());
}

} // namespace gw
