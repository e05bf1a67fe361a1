#pragma once

#include "AtlasShelf.h"

#include <array>

namespace gw {

/// The atlases of the volcano games: loaded ahead of the games, or built when they are needed, and released
/// after the bonus.
struct AssetsVulcano {
    static constexpr std::array kAtlases{"volcano", "volcano_hold", "volcano_big"};

    static const Atlas& getAtlasVulkano() { return AtlasShelf::get("volcano"); }
    static const Atlas& getAtlasVulkanoHold() { return AtlasShelf::get("volcano_hold"); }
    static const Atlas& getAtlasVulkanoBig() { return AtlasShelf::get("volcano_big"); }

    /// From the spin that wins the games, or the love bonus before them: the games ask for these soon after.
    static void loadAhead() {
        for (const char* name : {"volcano", "volcano_hold"})
            AtlasShelf::loadAhead(name);
    }
    /// From the closing free spin: only the mystery prize shows it, at the very end.
    static void loadBigAhead() { AtlasShelf::loadAhead("volcano_big"); }

    /// Also those on their way.
    static void cleanAtlases() {
        for (const char* name : kAtlases)
            AtlasShelf::drop(name);
    }
};

} // namespace gw
