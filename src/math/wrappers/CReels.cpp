/*
 * Starts spins in the module and copies their lines and window into the game's own types.
 */
#include "math/wrappers/CReels.h"

#include "math/wrappers/ReelList.h"
#include "slotmath/Machine.h"

#include <algorithm>

namespace gw {

bool CReels::start() {
    return machine().start();
}

std::vector<SWinLine> CReels::getLines() const {
    std::vector<SWinLine> lines;
    for (const slotmath::WinLine& win : machine().spin().lines())
        lines.push_back({.line_no = win.line,
                         .amount = win.length,
                         .symbol = win.symbol,
                         .with_wild = reelList(win.substitutes),
                         .pay = win.pay});
    return lines;
}

void CReels::registerWin() {
    machine().registerLoveWin();
}

std::vector<int> CReels::getGeometry() const {
    // Round brackets matter: they make one entry per reel, {3, 3, 3, 3, 3}, where braces would
    // make the two entries {5, 3}.
    return std::vector<int>(slotmath::kReels, slotmath::kRows);
}

WindowMatrix CReels::getMatrix(bool pre) const {
    const slotmath::Matrix position = pre ? machine().spin().landed : machine().feeder().position();
    WindowMatrix window{};
    // Skips the hidden rows above the window: of rows 0 to 4, rows 1 to 3 are copied.
    for (int reel = 0; reel < slotmath::kReels; ++reel)
        std::copy_n(position[reel].begin() + slotmath::Feeder::kHeadRows, slotmath::kRows,
                    window[reel].begin());
    return window;
}

} // namespace gw
