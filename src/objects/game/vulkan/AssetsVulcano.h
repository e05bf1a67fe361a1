#pragma once

#include "AtlasShelf.h"

namespace gw {

/// The atlases of the volcano games: built when they are needed, released after the bonus.
struct AssetsVulcano {
    static const Atlas& getAtlasVulkano() { return AtlasShelf::get("volcano"); }
    static const Atlas& getAtlasVulkanoHold() { return AtlasShelf::get("volcano_hold"); }
    static const Atlas& getAtlasVulkanoBig() { return AtlasShelf::get("volcano_big"); }

    static void cleanAtlases() {
        for (const char* name : {"volcano", "volcano_hold", "volcano_big"})
            AtlasShelf::drop(name);
    }
};

} // namespace gw
