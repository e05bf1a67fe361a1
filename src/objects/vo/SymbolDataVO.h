#pragma once

#include <string>

namespace gw {

/// The ids that the game's own code asks about; the symbol table has them all.
inline constexpr int kVolcanoId = 12;
inline constexpr int kFirstWildId = 13;

/// The reels on which the wilds land, counted from 0.
inline constexpr int kManReel = 1;
inline constexpr int kGirlReel = 3;

/// One symbol of the symbol table.
struct SymbolDataVO {
    static constexpr int kLowAtlas = 1;
    static constexpr int kHighAtlas = 2;

    /// The id, as text.
    std::string name;
    /// The base of its pictures' names.
    std::string pngname;
    int frameCount = 0;
    /// Where its win animation is.
    int atlas = 0;
};

} // namespace gw
