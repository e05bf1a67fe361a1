#pragma once

#include "AtlasShelf.h"
#include "platform/runtime/Xml.h"

namespace gw {

/// The pictures and texts of this game's theme.
struct Assets {
    static constexpr const char* INS_COIN = "START NEW GAME";
    static constexpr const char* TTL_WIN = "GAME PAYS:    ";
    static constexpr const char* GOO_LUCK = "GOOD LUCK!";
    static constexpr const char* GME_LOVE = "LOVE BONUS";
    static constexpr const char* GME_LBOX = "SELECT A BOX";
    static constexpr const char* LGB_BOXS = GME_LBOX;
    static constexpr const char* GME_VOLC = "VOLCANO GAMES ";
    static constexpr const char* GME_SEVO = "SELECT A VOLCANO";
    static constexpr const char* LGB_PAYS = "LOVE BONUS PAYS:  ";
    static constexpr const char* LGB_NEXT = "NEXT LEVEL";
    static constexpr const char* LGB_UWON = "YOU WON";

    static const Atlas& getAtlasMain() { return AtlasShelf::get("main"); }
    static const Atlas& getAtlasHigh() { return AtlasShelf::get("high"); }
    static const Atlas& getAtlasLow() { return AtlasShelf::get("low"); }
    static const Atlas& getAtlasWild() { return AtlasShelf::get("wild"); }
    static const Atlas& getAtlasBGH() { return AtlasShelf::get("background"); }
    static const Atlas& getAtlasLoad() { return AtlasShelf::get("load"); }
    /// The particles' pictures.
    static const Atlas& getAtlasEffects() { return AtlasShelf::get("effects"); }
    /// Only once loadAssets has completed.
    static const Atlas& getAtlasUI();

    /// Loads the game screen's atlases over the coming frames; `progress` gets exactly 1 at the end.
    static void loadAssets(std::function<void(double)> progress);
    /// Reads now the descriptions of what the loading view and the bonus games load, which the frames that
    /// begin their loading would otherwise read.
    static void describeAhead();
    /// Builds the atlases of a spin ahead of their use, so that no spin has to wait for one.
    static void initializeAtlases();
    static void loadBase();

    /// The debug menu's "demobtn" and "listitem".
    static Texture getTexture(std::string_view name) { return AtlasShelf::get("debug").getTexture(name); }
    static XmlElement winlinesXML() { return XmlElement::embedded("data/paylines.xml"); }
};

} // namespace gw
