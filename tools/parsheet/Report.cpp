/*
 * Prints results in three forms: a sheet to read, a JSON object of a simulation's totals, and a
 * JSON object of a single game. The sheet is built from small printers that put simulated figures
 * from the tally next to exact ones. Chances and returns stay fractions until they are printed, as
 * percentages or as "1 in n". Everything goes to standard output.
 */
#include "parsheet/Report.h"

#include <fmt/format.h>

namespace gw::parsheet {
namespace {

using namespace slotmath;

// In the order of the Source values, since printReturn() casts the index to Source. A new source
// needs its name at the same place.
constexpr const char* kSourceNames[kSources]{"base-game lines",    "love bonus",  "free-spin lines",
                                             "closing-spin lines", "cell prizes", "mystery prizes"};
// Runs from kJack to kDino without gaps, because it is indexed by symbol - kJack.
constexpr const char* kSymbolNames[]{"J", "Q", "K", "A", "skull", "stone", "plant", "mammoth", "dino"};

// The lower limit on the time keeps a run too short to measure from dividing by zero.
double gamesPerSecond(const Tally& tally) {
    return static_cast<double>(tally.games) / std::max(tally.seconds, 1e-6);
}

// A chance of 0.004 prints as "1 in 250.0"; zero prints as "never" instead of being divided by.
void printOneIn(std::string_view name, double chance) {
    fmt::print("  {:<28}{}\n", name, chance > 0 ? fmt::format("1 in {:.1f}", 1 / chance) : "never");
}

// The verdict in `agrees` is the caller's; it is only put into words here, next to the exact value
// and the simulation's margin.
void printReturn(const Tally& tally, const ExactOdds& exact, bool agrees) {
    const Estimate total = tally.totalReturn();
    fmt::print("\nReturn {:.3f} % +/- {:.3f} at 99 % confidence\n", 100 * total.mean, 100 * total.ci99);
    for (int source = 0; source < kSources; ++source)
        fmt::print("  {:<28}{:6.3f} %\n", kSourceNames[source], 100 * tally.returnOf(Source(source)));
    fmt::print("Base-game lines over all stops: {:.4f} %; the simulation (+/- {:.3f}) {}\n",
               100 * exact.lineReturn, 100 * tally.baseLineReturn().ci99, agrees ? "agrees" : "DISAGREES");
    fmt::print("Love bonus, exact: {:.4f} %\n", 100 * exact.loveReturn);
    fmt::print("Volatility: a game's win has a standard deviation of {:.2f} bets\n", total.deviation);
}

void printFrequencies(const Tally& tally) {
    fmt::print("\nPaid spins that win: {:.2f} %\n", 100 * tally.share(tally.hits));
    printOneIn("volcano games", tally.share(tally.volcanoGames));
    printOneIn("love bonus", tally.share(tally.loveBonuses));
    printOneIn("a win with a wild", tally.share(tally.wildWins));
    printOneIn("a line of five", tally.share(tally.fives));
    printOneIn("a line win of 50 bets", tally.share(tally.bigWins));
    printOneIn("15 volcanoes", tally.share(tally.fullWindows));

    // Dividing by the number of lines turns the win into bets: 500 at 20 lines is 25.
    fmt::print("\nSpread of wins, in bets (the largest was {})\n", tally.largestWin / tally.lines);
    // Each band runs from its own edge up to the next, which it leaves out, and the last is open.
    // Edges 5 and 10 give "5 to under 10".
    for (std::size_t band = 0; band < kWinBands.size(); ++band)
        printOneIn(band + 1 < kWinBands.size()
                       ? fmt::format("{} to under {}", kWinBands[band], kWinBands[band + 1])
                       : fmt::format("{} or more", kWinBands[band]),
                   tally.share(tally.bands[band]));
}

void printAwards(const ExactOdds& exact) {
    fmt::print("\nAwards, exact\n");
    printOneIn("volcano games", exact.volcanoGames);
    // Counts too low to start the volcano games are left out, as they award nothing here.
    for (int count = kVolcanoesToStart; count <= kReels; ++count)
        printOneIn(fmt::format("  from {} volcanoes", count), exact.volcanoes[count]);
    printOneIn("  the rarest spin count", exact.rarestFreeSpins);
    printOneIn("  15 volcanoes", exact.fullWindow);
    printOneIn("love bonus", exact.love);
    printOneIn("  its mystery prize", exact.loveMystery);
    printOneIn("the rarest award of all", exact.rarestAward());

    fmt::print("\n{:<20}{:>10}{:>10}{:>10}\n", "One line wins, 1 in", "x3", "x4", "x5");
    for (int symbol = kDino; symbol >= kJack; --symbol) {
        const auto& wins = exact.lineWins[symbol];
        // The index is the length of the run itself, so 3 to 5 fill the columns x3 to x5. A chance
        // of 0.0002 prints as 5000.
        fmt::print("  {:<18}{:10.0f}{:10.0f}{:10.0f}\n", kSymbolNames[symbol - kJack], 1 / wins[3],
                   1 / wins[4], 1 / wins[5]);
    }
}

} // namespace

void printSheet(const Tally& tally, const ExactOdds& exact, bool agrees) {
    fmt::print("{} paid spins at {} lines, {:.1f} million a second on each core\n", tally.games, tally.lines,
               gamesPerSecond(tally) / 1e6);
    printReturn(tally, exact, agrees);
    printFrequencies(tally);
    printAwards(exact);
}

void printJson(const Tally& tally) {
    // JSON has no infinity for what never happened.
    const auto oneIn = [&](std::int64_t count) {
        // A share of 0.004 gives 250.000, while a count of zero gives a bare null, which keeps the
        // object valid.
        return count > 0 ? fmt::format("{:.3f}", 1 / tally.share(count)) : "null";
    };
    const Estimate total = tally.totalReturn();
    // The adjoining literals form one format string, so the arguments must keep the order of its
    // fields. Doubled braces print as single ones, and the newline is an ordinary literal because
    // a raw string would print the backslash.
    fmt::print(R"({{"return":{:.6f},"return_ci99":{:.6f},"hit_rate":{:.6f},)"
               R"("one_in":{{"volcano":{},"love":{},"wild":{},"five":{},"big":{}}},)"
               R"("spins_per_core_second":{:.0f}}})"
               "\n",
               total.mean, total.ci99, tally.share(tally.hits), oneIn(tally.volcanoGames),
               oneIn(tally.loveBonuses), oneIn(tally.wildWins), oneIn(tally.fives), oneIn(tally.bigWins),
               gamesPerSecond(tally));
}

void printGame(const Game& game) {
    std::vector<std::string> reels;
    // Only cells 1 to 3 are in the window, so cell 0 is skipped, in keeping with the + 1 that
    // countLines() adds to a payline's row.
    for (const Column& column : game.window)
        reels.push_back(fmt::format("[{},{},{}]", column[1], column[2], column[3]));
    std::vector<std::string> lines;
    // Each win becomes a finished object first and the join adds the commas, so a game without a
    // line win prints an empty array.
    for (const WinLine& win : game.spin.lines())
        lines.push_back(fmt::format(R"({{"line":{},"symbol":{},"count":{},"pay":{}}})", win.line, win.symbol,
                                    win.length, win.pay));
    fmt::print(R"({{"window":[{}],"lines":[{}],"love":{},"volcano":{},"win":{}}})"
               "\n",
               fmt::join(reels, ","), fmt::join(lines, ","), game.love, game.volcano, game.win);
}

} // namespace gw::parsheet
