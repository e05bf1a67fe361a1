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
    AssetQueue& queue = AtlasShelf::getInstance().queue;
    queue.enqueue(kUIAtlas);
    queue.load(std::move(progress));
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
