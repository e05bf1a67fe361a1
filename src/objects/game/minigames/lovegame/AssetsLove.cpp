/*
 * Queues the love atlases and runs the callback once loading progress reaches 1.
 */
#include "objects/game/minigames/lovegame/AssetsLove.h"

#include "objects/game/minigames/lovegame/LoveRes.h"

namespace gw {

void AssetsLove::initAssets(Callback alg) {
    // emplace destroys a queue that is still held before it builds the new one.
    AssetQueue& loading = getInstance().queue_.emplace();
    for (const char* atlas : LoveRes::kAtlases)
        loading.enqueue(atlas);
    loading.load([alg = std::move(alg)](double progress) {
        if (progress == 1)
            alg();
    });
}

} // namespace gw
