#pragma once

#include <array>

namespace gw {

/// The atlases of the love bonus.
struct LoveRes {
    static constexpr std::array kAtlases{"bonus_0", "bonus_1", "bonus_2", "bonus_3", "bonus_4"};
};

} // namespace gw
