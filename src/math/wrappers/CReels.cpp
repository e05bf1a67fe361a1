#include "math/wrappers/CReels.h"

#include "math/wrappers/ReelList.h"
#include "slotmath/Machine.h"

namespace gw {

bool CReels::start() {
    return machine_.start();
}

std::vector<SWinLine> CReels::getLines() const {
    std::vector<SWinLine> lines;
    for (const slotmath::WinLine& win : machine_.spin().lines())
        lines.push_back({.line_no = win.line,
                         .amount = win.length,
                         .symbol = win.symbol,
                         .with_wild = reelList(win.substitutes),
                         .pay = win.pay});
    return lines;
}

void CReels::registerWin() {
    machine_.registerLoveWin();
}

} // namespace gw
