// Packs tiles into the smallest texture that it can find. Tiles that are alike share one place.
#pragma once

#include "bake/atlas/Tile.h"

namespace gw::bake {

class TexturePage {
public:
    static constexpr int kVersion = 1; // part of the cache keys: raise it when the layout changes

    // Throws if the tiles do not fit the largest texture.
    explicit TexturePage(const std::vector<Tile>& tiles);

    // Adds the attributes texture, width and height.
    void describe(pugi::xml_node element, const std::string& path) const;

    // Adds the attributes x, y, width and height, in texels and without the padding.
    void describeTile(pugi::xml_node element, size_t tile) const;

    // A standard .astc file, compressed with zstd.
    std::string file() const;

private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<PixelRect> places_;
    std::string blocks_;
};

} // namespace gw::bake
