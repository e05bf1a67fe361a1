// Plays whole games on the real machine, at one credit a line, and counts what they pay.
#pragma once

#include "slotmath/Machine.h"

#include <functional>

namespace gw::parsheet {

using slotmath::Credits;

/// One paid spin with the bonuses that it led to.
struct Game {
    /// The paid spin, after any nudge.
    slotmath::Matrix window;
    slotmath::Spin spin;
    bool love;
    bool volcano;
    Credits win;
};

enum Source { kBaseLines, kLovePrizes, kFreeSpinLines, kClosingLines, kCellPrizes, kMysteryPrizes, kSources };

/// The lower ends, in total bets, of the bands into which wins are sorted.
inline constexpr std::array kWinBands{0, 1, 2, 5, 10, 20, 50, 100, 500, 2000};

/// A mean and how well it is known.
struct Estimate {
    double mean;
    double deviation;
    double ci99;
};

struct Tally {
    int lines = 0;
    std::int64_t games = 0;
    /// Processor time, summed over the threads.
    double seconds = 0;

    std::array<Credits, kSources> paid{};
    double winSquares = 0;
    double baseLineSquares = 0;

    std::int64_t hits = 0;
    std::int64_t volcanoGames = 0;
    std::int64_t loveBonuses = 0;
    std::int64_t wildWins = 0;
    std::int64_t fives = 0;
    std::int64_t bigWins = 0;
    std::int64_t fullWindows = 0;
    std::array<std::int64_t, kWinBands.size()> bands{};
    Credits largestWin = 0;

    void add(const Tally& other);
    double share(std::int64_t count) const { return static_cast<double>(count) / static_cast<double>(games); }
    double returnOf(Source source) const { return share(paid[source]) / lines; }
    Estimate totalReturn() const;
    Estimate baseLineReturn() const;
};

struct Simulation {
    std::string_view startData;
    std::int64_t spins = 0;
    int lines = slotmath::kLines;
    std::uint64_t seed = 1;

    /// The same seed gives the same counts on any number of threads.
    Tally run(unsigned threads) const;
    /// Plays the same games as `run`, in order on this thread, and shows each to `onGame`.
    void replay(const std::function<void(const Game&)>& onGame) const;
};

} // namespace gw::parsheet
