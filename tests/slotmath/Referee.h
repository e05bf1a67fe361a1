// The rules of the help pages, written out plainly and sharing nothing with the module: its own pay
// table, the paylines as the game draws them, and a line-by-line search for the best win.
#pragma once

#include "math/objects/SWinLine.h"

#include <ostream>

namespace gw::referee {

constexpr int kVolcano = 12;

/// The rows of each line in paylines.xml.
const std::vector<std::array<int, 5>>& paylines();

int visibleVolcanoes(const ExtendedMatrix& matrix, int reel);
int visibleVolcanoes(const ExtendedMatrix& matrix);
int visibleWildCells(const ExtendedMatrix& matrix, int reel);

/// Whether the symbol may be on the reel at all.
bool belongsOn(int symbol, int reel);
/// A wild's middle and bottom cells must hang on the cell above them, and only they may.
bool mayStandAbove(int upper, int lower);

std::vector<SWinLine> winningLines(const ExtendedMatrix& matrix, int lines, int betPerLine, bool closing);
Credits totalPay(const std::vector<SWinLine>& lines);

} // namespace gw::referee

namespace gw {

bool operator==(const SWinLine& a, const SWinLine& b);
std::ostream& operator<<(std::ostream& out, const SWinLine& line);

} // namespace gw
