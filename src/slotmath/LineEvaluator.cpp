#include "slotmath/LineEvaluator.h"

#include <bit>

namespace gw::slotmath {

LineEvaluator::LineEvaluator(const StartData& data) : pays_(data.pays) {
    for (int line = 0; line < kLines; ++line)
        for (int reel = 0; reel < kReels; ++reel)
            linesThrough_[reel][data.paylines[line][reel]] |= LineSet{1} << line;
}

void LineEvaluator::evaluate(Spin& spin, Bet bet, Volcanoes volcanoes) const {
    const LineSet active = (LineSet{1} << bet.lines) - 1;

    // For each reel, the lines that meet each symbol there, and those that meet a substitute.
    PerReel<std::array<LineSet, kVolcano + 1>> meets{};
    PerReel<LineSet> substituted{};
    for (int reel = 0; reel < kReels; ++reel) {
        const Column& column = spin.landed[reel];
        if (showsWild(column)) {
            substituted[reel] = active;
            continue;
        }
        for (int row = 0; row < kRows; ++row)
            meets[reel][column[row + 1]] |= linesThrough_[reel][row];
        if (volcanoes == Volcanoes::Substitute)
            substituted[reel] = meets[reel][kVolcano];
    }

    // A run must hold its symbol at least once, so a line can only win with the first symbol on it.
    std::array<WinLine, kLines> wins;
    LineSet winners = 0;
    for (int symbol = kJack; symbol <= kDino; ++symbol) {
        const auto goesOn = [&](int reel) { return meets[reel][symbol] | substituted[reel]; };
        for (LineSet runs = active & goesOn(0) & goesOn(1) & goesOn(2); runs != 0; runs &= runs - 1) {
            const int line = std::countr_zero(runs);
            int length = 0;
            ReelSet substitutes = 0;
            for (; length < kReels && contains(goesOn(length), line); ++length)
                substitutes |= ReelSet{contains(substituted[length], line)} << length;
            if (substitutes == (1U << length) - 1)
                continue;
            wins[line] = {line, symbol, length, substitutes, Credits{pays_[symbol][length]} * bet.perLine};
            winners |= LineSet{1} << line;
        }
    }

    spin.lineCount = 0;
    spin.linePay = 0;
    for (; winners != 0; winners &= winners - 1) {
        const WinLine& win = wins[std::countr_zero(winners)];
        spin.lineStore[spin.lineCount++] = win;
        spin.linePay += win.pay;
    }
}

} // namespace gw::slotmath
