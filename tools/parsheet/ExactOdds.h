// The odds that can be counted rather than simulated, straight from the start data and without the
// module's evaluator. Returns are fractions of the total bet; chances are per paid spin.
#pragma once

#include "slotmath/StartData.h"

namespace gw::parsheet {

struct ExactOdds {
    ExactOdds(const slotmath::StartData& data, int lines);

    /// The chance that is least among all the awards that the help pages state.
    double rarestAward() const;

    double lineReturn = 0;
    /// How often one line wins each entry of the pay table, as [symbol][length], averaged over the lines.
    /// A spin has at least this chance of the win.
    std::array<std::array<double, slotmath::kReels + 1>, slotmath::kDino + 1> lineWins{};

    double love = 0;
    double loveReturn = 0;
    double loveMystery = 0;

    double volcanoGames = 0;
    /// By the number of volcanoes in the window.
    std::array<double, slotmath::kReels + 1> volcanoes{};
    /// Of the number of free spins that is drawn least often.
    double rarestFreeSpins = 0;
    double fullWindow = 0;
};

} // namespace gw::parsheet
