#pragma once

#include "AtlasShelf.h"

namespace gw {

/// The pictures of the shell: menu, launcher, overlay, side screens, store, medals.
struct AssetsMobileBase {
    static const Atlas& getAtlasExplorer() { return AtlasShelf::get("explorer"); }
};

inline Texture shellPicture(std::string_view name) {
    return AssetsMobileBase::getAtlasExplorer().getTexture(name);
}

} // namespace gw
