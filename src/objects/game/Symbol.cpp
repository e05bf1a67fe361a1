/*
 * Looks up the symbol's data and takes its picture from the main atlas, setting no texture when
 * there is no data.
 */
#include "objects/game/Symbol.h"

#include "Assets.h"
#include "Controller.h"

namespace gw {

Symbol::Symbol(int symbolId) : sid(symbolId) {
    const SymbolDataVO* data = Controller::getInstance().getSumbolDataById(sid);
    if (!data)
        return;
    // Ids from kFirstWildId up keep their base_ picture in either mode.
    const bool bonusReels =
        Model::getInstance().globalGameMode == Model::VULKAN_MODE_PLAY && sid < kFirstWildId;
    texture = Assets::getAtlasMain().getTexture((bonusReels ? "free_" : "base_") + data->pngname);
}

} // namespace gw
