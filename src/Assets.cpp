#include "Assets.h"

#include "AssetsBase.h"
#include "Fonts.h"
#include "utils/FlashVarsData.h"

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
    // Whatever the game screen builds at once goes through the queue too, so that the bar tells the truth and
    // the first frames of the game do not wait for a picture.
    for (const char* name : {kUIAtlas, "main", "high", "low", "wild", "risk", "buttons", "bigwin", "effects"})
        AtlasShelf::enqueue(name);
    if (FlashVarsData::currentUIType == FlashVarsData::UI_MOBILE)
        AtlasShelf::enqueue(AssetsBase::chosenMobileButtonsName());
    // The debug menu's button; the game screen reads the same flag.
    if (const auto debug = FlashVarsData::dataObject.find("debug");
        debug != FlashVarsData::dataObject.end() && debug->second == "1")
        AtlasShelf::enqueue("debug");
    AtlasShelf::getInstance().queue.enqueueFont(Fonts::kAvalanche);
    AtlasShelf::getInstance().queue.load(std::move(progress));
    // Asked for by the control bar, or later by the double-up and the bonus games; decoded beside the queue,
    // they take nothing from its progress or from the frames that show them first.
    for (const char* style : {Fonts::kVerdana, Fonts::kGold})
        Fonts::prepare(style);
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
