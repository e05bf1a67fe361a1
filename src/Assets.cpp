#include "Assets.h"

#include "AssetsBase.h"
#include "Fonts.h"
#include "objects/game/minigames/lovegame/LoveRes.h"
#include "objects/game/vulkan/AssetsVulcano.h"
#include "utils/FlashVarsData.h"

#include <array>

namespace gw {
namespace {
constexpr const char* kUIAtlas = "rama_logo_reelbg";
/// What the loading view loads in every layout; the mobile buttons and the debug menu's come with them.
constexpr std::array kGameAtlases{kUIAtlas, "main",    "high",   "low",    "wild",
                                  "risk",   "buttons", "bigwin", "effects"};
constexpr std::array kGameFonts{Fonts::kAvalanche, Fonts::kVerdana, Fonts::kGold};
} // namespace

void Assets::describeAhead() {
    for (const char* name : kGameAtlases)
        Atlas::describe(name);
    for (const char* name : {"buttons_mobile", "buttons_mobile_small", "debug"})
        Atlas::describe(name);
    for (const char* style : kGameFonts)
        BitmapFont::describe(style);
    for (const char* name : LoveRes::kAtlases)
        Atlas::describe(name);
    for (const char* name : AssetsVulcano::kAtlases)
        Atlas::describe(name);
}

const Atlas& Assets::getAtlasUI() {
    const Atlas* atlas = AtlasShelf::getInstance().queue.atlas(kUIAtlas);
    assert(atlas);
    return *atlas;
}

void Assets::loadAssets(std::function<void(double)> progress) {
    // Whatever the game screen builds at once goes through the queue too, so that the bar tells the truth and
    // the first frames of the game do not wait for a picture.
    for (const char* name : kGameAtlases)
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
