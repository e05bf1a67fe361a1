/*
 * Finds a place for each tile on one page, copies the compressed blocks there, and gives out the
 * places and the finished file. Everything is packed in whole blocks, so tiles are moved without
 * being encoded again. The constructor does all the work, and the other methods only read its
 * results. Tiles are known by their position in the list that was passed in.
 */
#include "bake/atlas/TexturePage.h"

#include "bake/core/BakeError.h"
#include "bake/core/Bytes.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace gw::bake {
namespace {

using namespace std::string_view_literals;

constexpr int kMaxTexels = 4096;
constexpr int kMaxBlocks = kMaxTexels / Tile::kBlockSide;
constexpr int kWidthStep = 4; // in blocks, between the widths that are tried
constexpr int kCompressionLevel = 9;
constexpr std::string_view kAstcMagic = "\x13\xAB\xA1\x5C";
// The block that says "one colour throughout", with transparent black as the colour.
constexpr std::string_view kClearBlock = "\xFC\xFD\xFF\xFF\xFF\xFF\xFF\xFF\0\0\0\0\0\0\0\0"sv;

// For example, 10 by 10 blocks cost 110 and 20 by 5 cost 120, though both hold 100.
struct Layout {
    std::vector<stbrp_rect> rects; // in blocks
    int columns = 0, rows = 0;

    // Of two that are about as large, the squarer is the better.
    int cost() const { return columns * rows + std::max(columns, rows); }
};

// Packs a copy, so each width is tried with the same input. Gives nothing unless every rectangle
// fits.
std::optional<Layout> packWithin(int columns, const std::vector<stbrp_rect>& rects) {
    Layout layout{rects};
    stbrp_context context;
    // As many nodes as columns, so that the packer need not round widths up to save nodes.
    std::vector<stbrp_node> nodes(columns);
    stbrp_init_target(&context, columns, kMaxBlocks, nodes.data(), columns);
    if (!stbrp_pack_rects(&context, layout.rects.data(), static_cast<int>(rects.size())))
        return std::nullopt;
    // The page shrinks to what is really covered, which can be less than the width that was tried.
    for (const stbrp_rect& rect : layout.rects) {
        layout.columns = std::max(layout.columns, rect.x + rect.w);
        layout.rows = std::max(layout.rows, rect.y + rect.h);
    }
    return layout;
}

Layout packTightly(const std::vector<stbrp_rect>& rects) {
    std::optional<Layout> best;
    // A greater width can give a smaller page, so all are tried up to the limit. Of equal costs
    // the first, from the narrower try, is kept.
    for (int columns = kWidthStep; columns <= kMaxBlocks; columns += kWidthStep)
        if (auto layout = packWithin(columns, rects); layout && (!best || layout->cost() < best->cost()))
            best = std::move(layout);
    if (!best)
        throw BakeError("the pictures do not fit in {0} x {0} texels", kMaxTexels);
    return *best;
}

} // namespace

TexturePage::TexturePage(const std::vector<Tile>& tiles) {
    // The width is part of the key because the same bytes make another picture when cut into other
    // rows: six blocks can be 2 by 3 or 3 by 2. The keys view the blocks of `tiles`, which
    // outlives this map.
    std::map<std::pair<int, std::string_view>, size_t> known;
    std::vector<stbrp_rect> rects;
    std::vector<size_t> rectOfTile;
    for (const Tile& tile : tiles) {
        const auto [entry, isNew] = known.try_emplace({tile.columns(), tile.blocks}, rects.size());
        if (isNew)
            rects.push_back({0, tile.columns(), tile.rows()});
        // Links each tile to its rectangle by index, which relies on the packer leaving the
        // rectangles in their order.
        rectOfTile.push_back(entry->second);
    }
    const Layout layout = packTightly(rects);
    columns_ = layout.columns;
    rows_ = layout.rows;

    // Starts out clear all over, so the gaps between tiles are transparent.
    for (int i = 0; i < columns_ * rows_; ++i)
        blocks_ += kClearBlock;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const stbrp_rect& rect = layout.rects[rectOfTile[i]];
        const size_t rowBytes = static_cast<size_t>(rect.w) * Tile::kBlockBytes;
        for (int row = 0; row < rect.h; ++row) {
            // Blocks are stored row by row across the whole page: with 10 columns, a tile at x 3
            // and y 2 has its second row at block 33. Tiles that share a place write the same
            // bytes again.
            const size_t block = static_cast<size_t>(rect.y + row) * columns_ + rect.x;
            tiles[i].blocks.copy(&blocks_[block * Tile::kBlockBytes], rowBytes, row * rowBytes);
        }
        // One entry for each tile, even where places are shared. The padding is skipped, so a
        // place covers the picture alone.
        places_.push_back({rect.x * Tile::kBlockSide + Tile::kPadding,
                           rect.y * Tile::kBlockSide + Tile::kPadding, tiles[i].rect.width,
                           tiles[i].rect.height});
    }
}

void TexturePage::describe(pugi::xml_node element, const std::string& path) const {
    setAttribute(element, "texture", path);
    setAttribute(element, "width", columns_ * Tile::kBlockSide);
    setAttribute(element, "height", rows_ * Tile::kBlockSide);
}

void TexturePage::describeTile(pugi::xml_node element, size_t tile) const {
    setAttribute(element, "x", places_[tile].x);
    setAttribute(element, "y", places_[tile].y);
    setAttribute(element, "width", places_[tile].width);
    setAttribute(element, "height", places_[tile].height);
}

std::string TexturePage::file() const {
    std::string header(kAstcMagic);
    header += {Tile::kBlockSide, Tile::kBlockSide, 1};
    // Each size takes three bytes, the lowest first: 1024 becomes 0, 4, 0. The last is the depth,
    // which is 1 for a flat picture.
    for (const int texels : {columns_ * Tile::kBlockSide, rows_ * Tile::kBlockSide, 1})
        for (const int shift : {0, 8, 16})
            header += static_cast<char>(texels >> shift);
    return compress(header + blocks_, kCompressionLevel);
}

} // namespace gw::bake
