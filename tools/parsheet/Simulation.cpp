/*
 * Plays paid spins with the bonuses they lead to and adds up what they pay, split by source. The
 * spins are cut into numbered batches, each with a machine seeded from the run's seed and the
 * batch number. Threads draw batch numbers from a shared counter and keep separate tallies, which
 * are merged after all have been joined. A replay walks the same batches in order on one thread
 * and hands out each game.
 */
#include "parsheet/Simulation.h"

#include <atomic>
#include <cmath>
#include <ctime>
#include <numeric>
#include <stdexcept>
#include <thread>

namespace gw::parsheet {
namespace {

using namespace slotmath;
using OnGame = std::function<void(const Game&)>;

/// The work is cut into batches with a machine each, so that the result does not depend on who plays them.
constexpr std::int64_t kBatchSpins = 250'000;
// In total bets. At one credit a line the total bet equals the line count, so 20 lines set the
// mark at 1000 credits.
constexpr int kBigWinBets = 50;
constexpr double kZ99 = 2.5758;
// Later reels show five more symbols than the one before, so they stop in turn.
constexpr PerReel<int> kSymbolCounts{1, 6, 11, 16, 21};
/// What each further long-spin reel adds to the count, as the game asks for it.
constexpr int kLongSpinSymbols = 20;
constexpr Hundredths kBankroll = 1'000'000;

// Both results are in total bets, hence the division by `lines`. Four games on 20 lines that pay
// 0, 0, 0 and 40 have a mean of 10 credits and a variance of 1600 / 4 - 100 = 300. That gives a
// mean of 0.5, a deviation of 0.87 and an interval of 1.12 either way. At least one game must have
// been played.
Estimate estimate(const Tally& tally, Credits sum, double squares) {
    const auto games = static_cast<double>(tally.games);
    const double mean = tally.share(sum);
    // Rounding can push a variance near zero below it, and the root would then be NaN.
    const double deviation = std::sqrt(std::max(0.0, squares / games - mean * mean)) / tally.lines;
    return {mean / tally.lines, deviation, kZ99 * deviation / std::sqrt(games)};
}

// Converts before multiplying, so that a large win cannot overflow the integer type.
double square(Credits value) {
    return static_cast<double>(value) * static_cast<double>(value);
}

/// Takes every symbol the reels have still to show, as they would on screen.
void pullSymbols(Feeder& feeder) {
    // The calls to `next` do the work: a negative answer means that the reel has nothing left.
    for (int reel = 0; reel < kReels; ++reel)
        while (feeder.next(reel) >= 0) {
        }
}

/// A spin as the game plays it, long spins included, down to the last symbol that flies by, so that the
/// speed is that of a game.
const Spin& spinReels(Machine& machine) {
    machine.start();
    Feeder& feeder = machine.feeder();
    PerReel<int> counts = kSymbolCounts;
    int longer = 0;
    // `longer` carries over from reel to reel. If only reels 3 and 4 spin long, they get 16 + 20 =
    // 36 and 21 + 40 = 61 symbols; a reel that is not in the set keeps its plain count.
    for (int reel = 0; reel < kReels; ++reel)
        if (contains(machine.longSpins(), reel))
            counts[reel] += longer += kLongSpinSymbols;
    feeder.setSymbolCount(counts);
    pullSymbols(feeder);
    // The nudge is armed once the reels have run dry, and brings further symbols that must be
    // pulled too.
    if (machine.spin().hasNudge()) {
        feeder.armNudge();
        pullSymbols(feeder);
    }
    return machine.spin();
}

void playVolcanoGames(Machine& machine, Tally& tally) {
    const VolcanoGames& volcano = machine.volcano();
    while (!volcano.isClosing()) {
        const Credits pay = spinReels(machine).linePay;
        // The state is asked again after the spin: the one that brings on the closing is booked as
        // closing lines, those before it as free spins.
        tally.paid[volcano.isClosing() ? kClosingLines : kFreeSpinLines] += pay;
    }
    ++tally.volcanoGames;
    // Read once, after the last spin, because these prizes belong to the whole bonus and not to a
    // spin.
    tally.paid[kCellPrizes] += volcano.cellPay();
    tally.paid[kMysteryPrizes] += volcano.mysteryPrize();
    tally.fullWindows += machine.spin().volcanoCount() == kReels * kRows;
}

// Must see the paid spin before any volcano game turns the same reels. Losing spins count as games
// too, or every share would come out too high.
void countPaidSpin(const Spin& spin, Tally& tally) {
    ++tally.games;
    if (spin.lineCount == 0)
        return;
    const auto lines = spin.lines();
    tally.paid[kBaseLines] += spin.linePay;
    // Kept apart from `winSquares`, which includes bonuses, so that the line return gets an error
    // of its own.
    tally.baseLineSquares += square(spin.linePay);
    tally.wildWins += spin.substitutes() != 0;
    // Counts spins with at least one full-length line, not the lines themselves.
    tally.fives +=
        std::any_of(lines.begin(), lines.end(), [](const WinLine& w) { return w.length == kReels; });
    tally.bigWins += spin.linePay >= kBigWinBets * tally.lines;
}

void countWin(Credits win, Tally& tally) {
    if (win == 0)
        return;
    ++tally.hits;
    tally.winSquares += square(win);
    tally.largestWin = std::max(tally.largestWin, win);
    // Finds the first band that starts above the win and steps back one. On 20 lines a win of 130
    // is 6 whole bets; the first limit above is 10, at index 4, so it goes to band 3. A win below
    // one bet divides to 0 and lands in band 0.
    ++tally.bands[std::upper_bound(kWinBands.begin(), kWinBands.end(), win / tally.lines) -
                  kWinBands.begin() - 1];
}

Tally playBatch(const Simulation& simulation, std::int64_t batch, const OnGame& onGame) {
    // An odd multiplier near 2^64 / phi keeps the batches of neighbouring seeds apart.
    Machine machine(simulation.seed * 0x9E3779B97F4A7C15 + batch);
    if (!machine.load(simulation.startData))
        throw std::invalid_argument("bad start data");
    machine.lines().set(simulation.lines);
    machine.betPerLine().set(1);

    Tally tally{.lines = simulation.lines};
    Game game{};
    // The last batch takes what is left: 600,000 spins make two batches of 250,000 and one of
    // 100,000.
    for (auto left = std::min(kBatchSpins, simulation.spins - batch * kBatchSpins); left > 0; --left) {
        // Refilled before each game, so that losses do not add up over a batch.
        machine.wallet().setMoney(kBankroll);
        countPaidSpin(spinReels(machine), tally);
        // Copied before the bonuses, since the volcano games spin the same machine. Without a
        // listener the copy is spared.
        if (onGame)
            game = {machine.feeder().position(), machine.spin(), machine.love().isWon(),
                    machine.volcano().isStarted()};
        if (machine.love().isWon()) {
            machine.registerLoveWin();
            ++tally.loveBonuses;
            tally.paid[kLovePrizes] += machine.lastPrize();
        }
        if (machine.volcano().isStarted())
            playVolcanoGames(machine, tally);
        // Read after both bonuses, so that it covers the whole game. `totalReturn` pairs its
        // squares with the sum of `paid`, so the sources must add up to this win.
        game.win = machine.wallet().win();
        machine.wallet().takeWin();
        countWin(game.win, tally);
        if (onGame)
            onGame(game);
    }
    return tally;
}

} // namespace

void Tally::add(const Tally& other) {
    // A new counter has to join this list, or it is lost in the merge. `lines` and `seconds` are
    // left alone; `run` sets them on the total.
    for (const auto count : {&Tally::games, &Tally::hits, &Tally::volcanoGames, &Tally::loveBonuses,
                             &Tally::wildWins, &Tally::fives, &Tally::bigWins, &Tally::fullWindows})
        this->*count += other.*count;
    std::transform(paid.begin(), paid.end(), other.paid.begin(), paid.begin(), std::plus<>());
    std::transform(bands.begin(), bands.end(), other.bands.begin(), bands.begin(), std::plus<>());
    winSquares += other.winSquares;
    baseLineSquares += other.baseLineSquares;
    largestWin = std::max(largestWin, other.largestWin);
}

Estimate Tally::totalReturn() const {
    return estimate(*this, std::accumulate(paid.begin(), paid.end(), Credits{0}), winSquares);
}

Estimate Tally::baseLineReturn() const {
    return estimate(*this, paid[kBaseLines], baseLineSquares);
}

Tally Simulation::run(unsigned threads) const {
    const std::clock_t begin = std::clock();
    // One tally for each thread, so that none needs a lock. The vector has its full size before
    // the threads take references into it. A count of 0 is raised to 1.
    std::vector<Tally> tallies(std::max(threads, 1U));
    std::atomic<std::int64_t> nextBatch = 0;
    std::vector<std::thread> players;
    for (Tally& tally : tallies)
        players.emplace_back([this, &tally, &nextBatch] {
            // The atomic increment gives each batch to exactly one thread. With 600,000 spins
            // batches 0 to 2 are played, and 3 ends the loop because 750,000 is past the end.
            for (auto batch = nextBatch++; batch * kBatchSpins < spins; batch = nextBatch++)
                tally.add(playBatch(*this, batch, {}));
        });
    for (std::thread& player : players)
        player.join();

    Tally total{.lines = lines, .seconds = static_cast<double>(std::clock() - begin) / CLOCKS_PER_SEC};
    for (const Tally& tally : tallies)
        total.add(tally);
    return total;
}

// Batch numbers seed the machines, so counting from 0 repeats the games of `run`. The tallies are
// dropped.
void Simulation::replay(const OnGame& onGame) const {
    for (std::int64_t batch = 0; batch * kBatchSpins < spins; ++batch)
        playBatch(*this, batch, onGame);
}

} // namespace gw::parsheet
