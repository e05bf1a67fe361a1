// Everything that decides the odds: strips, pay table, paylines and prize weights.
// assets/data/slotmath.txt holds it as text and explains the format.
#pragma once

#include "slotmath/Strip.h"
#include "slotmath/WeightedTable.h"

#include <optional>
#include <string_view>

namespace gw::slotmath {

enum class BoxKind { Prize, NextLevel, Mystery };

struct BoxRule {
    BoxKind kind = BoxKind::Prize;
    WeightedTable multiples;
};

inline constexpr std::array kBoxesOnLevel{5, 3};

/// Prizes other than line wins are multiples of the total bet.
struct StartData {
    std::vector<int> denominations{100};
    int startDenomination = 100;
    int startLines = kLines;
    int startBet = 1;
    PerReel<int> startStops{};

    /// [symbol][length of the run], at one credit a line.
    std::array<std::array<int, kReels + 1>, kDino + 1> pays{};
    std::vector<PerReel<int>> paylines;

    PerReel<Strip> baseStrips;
    PerReel<Strip> bonusStrips;
    /// What a reel spins in the volcano games while a wild may land on it.
    PerReel<Strip> bonusWildStrips;

    WeightedTable freeSpins;
    /// One table for each of kLineCounts.
    std::array<WeightedTable, kLineCounts.size()> cellPrizes;
    WeightedTable mysteryPrizes;
    int fullWindowPrize = 0;
    std::array<std::vector<BoxRule>, kBoxesOnLevel.size()> loveBoxes;
};

/// Nothing when the text is malformed or would break a rule of the game.
std::optional<StartData> parseStartData(std::string_view text);

std::string_view builtInStartData();

} // namespace gw::slotmath
