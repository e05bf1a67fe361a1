/*
 * Holds the reel's five symbols and, whenever one is replaced, stacks and flattens the strip anew.
 */
#include "objects/game/ReelBase.h"

#include "Model.h"

namespace gw {

ReelBase::ReelBase(int id, const std::array<int, ALL_REEL_SYMBOLS>& initArr) : _reelId(id) {
    touchable = false;
    for (int i = 0; i < ALL_REEL_SYMBOLS; ++i)
        symbols[i] = add<Symbol>(initArr[i]);
    reCreateReel();
}

void ReelBase::swapSymbolsForVolcan(int sNum) {
    replaceSymbol(sNum, kVolcanoId);
}

void ReelBase::replaceSymbol(int cell, int symbolId) {
    // `at` throws on a cell outside 0 to 4 before anything is changed.
    symbols.at(cell)->release();
    symbols[cell] = add<Symbol>(symbolId);
    reCreateReel();
}

void ReelBase::reCreateReel() {
    // The strip's origin is the top of its middle cell.
    constexpr int kMiddle = ALL_REEL_SYMBOLS / 2;
    // Cell 0 lands at -384, cell 2 at 0 and cell 4 at 384.
    for (int i = 0; i < ALL_REEL_SYMBOLS; ++i)
        symbols[i]->y = (i - kMiddle) * MainGameObject::S_HEIGHT;
    flatten();
}

} // namespace gw
