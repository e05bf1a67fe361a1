// Finds the winning lines of a window. It follows all paylines at once, as the bits of one word.
#pragma once

#include "slotmath/Spin.h"
#include "slotmath/StartData.h"

namespace gw::slotmath {

/// What volcanoes do on a line: they break it, except on the closing free spin.
enum class Volcanoes { Block, Substitute };

class LineEvaluator {
public:
    LineEvaluator() = default;
    explicit LineEvaluator(const StartData& data);

    /// Fills in the spin's lines, in the order of their numbers, and their total pay.
    void evaluate(Spin& spin, Bet bet, Volcanoes volcanoes = Volcanoes::Block) const;

private:
    /// One bit to a symbol id.
    using SymbolSet = std::uint32_t;

    LineSet linesMeeting(int reel, const Column& column, int symbol) const;

    decltype(StartData::pays) pays_{};
    /// The lines that pass through each visible cell.
    PerReel<std::array<LineSet, kRows>> linesThrough_{};
};

} // namespace gw::slotmath
