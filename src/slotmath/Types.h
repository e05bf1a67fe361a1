// The vocabulary of the slot maths: units, the shape of the window and the symbol ids.
#pragma once

#include <array>
#include <cstdint>

namespace gw::slotmath {

using Credits = std::int64_t;
using Hundredths = std::int64_t;

constexpr int kReels = 5;
constexpr int kRows = 3;
constexpr int kLines = 20;
constexpr int kShortestRun = 3;
constexpr int kVolcanoesToStart = 3;
inline constexpr std::array kLineCounts{5, 10, 15, 20};
constexpr int kMaxBetPerLine = 25;

enum Symbol : int {
    kJack = 2,
    kQueen,
    kKing,
    kAce,
    kSkull,
    kStone,
    kPlant,
    kMammoth,
    kDino,
    kVolcano = 12,
    kManTop = 13, ///< A wild is three cells, with consecutive ids from the top down.
    kGirlTop = 16,
};

constexpr int kManReel = 1;
constexpr int kGirlReel = 3;

constexpr bool isWild(int symbol) {
    return symbol >= kManTop;
}

/// 0 for the top cell of a wild, 2 for its bottom cell.
constexpr int wildCell(int symbol) {
    return (symbol - kManTop) % kRows;
}

template <class T>
using PerReel = std::array<T, kReels>;

/// One reel at rest: the three visible cells at 1 to 3, and a hidden one above and below.
using Column = std::array<int, kRows + 2>;
using Matrix = PerReel<Column>;
/// A value for each visible cell, as [row][reel].
using CellPrizes = std::array<PerReel<Credits>, kRows>;

/// Small sets, one bit to a member.
using ReelSet = unsigned;
using RowSet = unsigned;
using LineSet = std::uint32_t;

constexpr RowSet kAllRows = (1U << kRows) - 1;

constexpr bool contains(unsigned set, int member) {
    return (set >> member & 1U) != 0;
}

/// The visible rows, counted from 0, that show a symbol.
constexpr RowSet rowsShowing(const Column& column, int symbol) {
    return RowSet{column[1] == symbol} | RowSet{column[2] == symbol} << 1 | RowSet{column[3] == symbol} << 2;
}

constexpr bool showsWild(const Column& column) {
    // Three cells tall, a visible wild always touches the top or the bottom row.
    return isWild(column[1]) || isWild(column[kRows]);
}

} // namespace gw::slotmath
