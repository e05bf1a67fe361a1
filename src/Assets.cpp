#include "Assets.h"

#include "AssetsBase.h"

namespace gw {
namespace {
constexpr const char* kUIAtlas = "rama_logo_reelbg";
}

const Atlas& Assets::getAtlasUI() {
    const Atlas* atlas = AtlasShelf::getInstance().queue.atlas(kUIAtlas);
    assert(atlas);
    return *atlas;
}

void Assets::loadAssets(std::function<void(double)> progress) {
    // Whatever the game screen builds at once goes through the queue too, so that the bar tells the truth.
    for (const char* name : {kUIAtlas, "main", "high", "low", "wild", "risk", "buttons", "bigwin"})
        AtlasShelf::enqueue(name);
    AtlasShelf::getInstance().queue.load(std::move(progress));
}

void Assets::initializeAtlases() {
    getAtlasMain();
    loadBase();
    AssetsBase::getAtlasRisk();
}

void Assets::loadBase() {
    getAtlasHigh();
    getAtlasLow();
    getAtlasWild();
}

} // namespace gw
