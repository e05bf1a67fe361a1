// The units and shapes in which the game talks to the slot maths.
#pragma once

#include <array>
#include <cstdint>

namespace gw {

/// Wins, bets and prizes. One credit is worth one denomination.
using Credits = std::int64_t;
/// Money and denominations, in hundredths of a currency unit.
using Hundredths = std::int64_t;
/// Symbol ids as [reel][row]. Rows 1 to 3 are visible; rows 0 and 4 lie just outside the window.
using ExtendedMatrix = std::array<std::array<int, 5>, 5>;
/// The visible window as [reel][row], from the top row down.
using WindowMatrix = std::array<std::array<int, 3>, 5>;
/// The prizes of held volcanoes as [visible row][reel].
using FinalWinMatrix = std::array<std::array<Credits, 5>, 3>;

} // namespace gw
