#include "slotmath/LineEvaluator.h"

#include <bit>

namespace gw::slotmath {

LineEvaluator::LineEvaluator(const StartData& data) : pays_(data.pays) {
    for (int line = 0; line < kLines; ++line)
        for (int reel = 0; reel < kReels; ++reel)
            linesThrough_[reel][data.paylines[line][reel]] |= LineSet{1} << line;
}

LineSet LineEvaluator::linesMeeting(int reel, const Column& column, int symbol) const {
    // Without branches: which cells hold the symbol is as good as random.
    const auto where = [&](int row) { return LineSet{0} - LineSet{column[row + 1] == symbol}; };
    const std::array<LineSet, kRows>& through = linesThrough_[reel];
    return (through[0] & where(0)) | (through[1] & where(1)) | (through[2] & where(2));
}

void LineEvaluator::evaluate(Spin& spin, Bet bet, Volcanoes volcanoes) const {
    const LineSet active = (LineSet{1} << bet.lines) - 1;

    // For each reel, the lines that meet a substitute there, and the symbols it shows.
    PerReel<LineSet> substituted{};
    PerReel<SymbolSet> shown{};
    for (int reel = 0; reel < kReels; ++reel) {
        const Column& column = spin.landed[reel];
        if (showsWild(column)) {
            substituted[reel] = active;
            continue;
        }
        for (int row = 0; row < kRows; ++row)
            shown[reel] |= SymbolSet{1} << column[row + 1];
        if (volcanoes == Volcanoes::Substitute)
            substituted[reel] = linesMeeting(reel, column, kVolcano);
    }
    // A run must hold its symbol at least once, so each of the first three reels shows it or a substitute,
    // and a line can only win with the first symbol on it.
    SymbolSet candidates = (SymbolSet{1} << (kDino + 1)) - (SymbolSet{1} << kJack);
    for (int reel = 0; reel < kShortestRun; ++reel)
        if (substituted[reel] == 0)
            candidates &= shown[reel];

    std::array<WinLine, kLines> wins;
    LineSet winners = 0;
    for (; candidates != 0; candidates &= candidates - 1) {
        const int symbol = std::countr_zero(candidates);
        PerReel<LineSet> goesOn{};
        for (int reel = 0; reel < kReels; ++reel)
            goesOn[reel] = linesMeeting(reel, spin.landed[reel], symbol) | substituted[reel];
        for (LineSet runs = active & goesOn[0] & goesOn[1] & goesOn[2]; runs != 0; runs &= runs - 1) {
            const int line = std::countr_zero(runs);
            int length = 0;
            ReelSet substitutes = 0;
            for (; length < kReels && contains(goesOn[length], line); ++length)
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
