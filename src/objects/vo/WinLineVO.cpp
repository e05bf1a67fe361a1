/*
 * Gives a winning line its win clips once it is on the stage, starting hidden, and switches them
 * on and off as the line show asks.
 */
#include "objects/vo/WinLineVO.h"

#include "Assets.h"
#include "Controller.h"
#include "platform/display/Clip.h"
#include "utils/LinesConfigurator.h"

namespace gw {

void WinLineVO::onAddetToStage() {
    visible = false;
    const SymbolDataVO* symbol = Controller::getInstance().getSumbolDataById(symbolId());
    // An id that the symbol table lacks leaves the line without clips.
    if (!symbol)
        return;

    const Atlas& atlas =
        symbol->atlas == SymbolDataVO::kLowAtlas ? Assets::getAtlasLow() : Assets::getAtlasHigh();
    const Frames frames = atlas.getTextures(symbol->pngname + "_");
    const LineVO& line = LinesConfigurator::line(lineNumber());
    for (int reel = 0; reel < symbolsCount(); ++reel)
        if (!isWild(reel))
            addAt<Clip>(Model::cellOrigin(reel, line.geometry[reel]), frames);
}

void WinLineVO::animateLine(bool animateFlag, int allFlag) {
    // Switching off under kAllOn changes nothing, which keeps the clips on after the first pass;
    // the other combinations set the visibility.
    if (animateFlag || allFlag == kOneAtATime)
        visible = animateFlag;
}

} // namespace gw
