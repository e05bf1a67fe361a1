// parsheet: plays the slot maths without the game and prints its odds.
#include "parsheet/Report.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cmath>
#include <fstream>
#include <thread>

namespace {

using namespace gw;

/// Twice the 99 % interval is over five standard errors: chance alone does not get there.
constexpr double kAgreementMargin = 2;
/// A shorter run has seen too few of the rare wins to know its own error.
constexpr std::int64_t kSpinsToJudge = 1'000'000;

// Binary mode keeps the bytes as they are, without translation of line ends. A file that cannot be
// read gives an empty string, which is left to the parser to judge.
std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

int run(int argc, char** argv) {
    parsheet::Simulation simulation{.spins = 10'000'000};
    // May be 0 where the number of cores is unknown; `Simulation::run` then uses one thread.
    unsigned threads = std::thread::hardware_concurrency();
    std::string dataPath;
    bool json = false;
    bool dump = false;

    CLI::App app{"Plays the slot maths at one credit a line and prints its odds."};
    // Has to come before the options, which take over these defaults as they are added. The help
    // then shows the initial values of the variables.
    app.option_defaults()->always_capture_default();
    // At least one spin, because the estimates divide by the number of games.
    app.add_option("--spins", simulation.spins, "Paid spins to play")
        ->check(CLI::Range(std::int64_t{1}, std::int64_t{1'000'000'000'000}));
    app.add_option("--lines", simulation.lines, "Active lines")->check(CLI::IsMember(slotmath::kLineCounts));
    app.add_option("--seed", simulation.seed, "The same seed plays the same games");
    app.add_option("--threads", threads, "Cores to play on")->check(CLI::Range(1, 1024));
    app.add_option("--data", dataPath, "Start data to try in place of the game's")->check(CLI::ExistingFile);
    auto* jsonFlag = app.add_flag("--json", json, "Print the main figures as one JSON object");
    app.add_flag("--dump", dump, "Print one JSON line for each paid spin")->excludes(jsonFlag);
    // Returns from this function by itself, with the parser's exit code, after a bad argument or a
    // request for help.
    CLI11_PARSE(app, argc, argv);

    const std::string text =
        dataPath.empty() ? std::string(slotmath::builtInStartData()) : readFile(dataPath);
    // Parsed here although each machine loads the text again: bad data is reported before any
    // thread starts, and the exact odds need the parsed form.
    const auto data = slotmath::parseStartData(text);
    if (!data)
        throw std::runtime_error("the start data is malformed or breaks a rule of the game");
    // Only a view, so `text` has to outlive every use of the simulation.
    simulation.startData = text;
    if (dump) {
        simulation.replay(parsheet::printGame);
        return 0;
    }

    const parsheet::Tally tally = simulation.run(threads);
    const parsheet::ExactOdds exact(*data, simulation.lines);
    const parsheet::Estimate lines = tally.baseLineReturn();
    // Compares the lines of paid spins alone, without bonuses. With an interval of 0.002 a
    // difference of up to 0.004 passes.
    const bool agrees = std::abs(lines.mean - exact.lineReturn) <= kAgreementMargin * lines.ci99;
    if (json)
        parsheet::printJson(tally);
    else
        parsheet::printSheet(tally, exact, agrees);
    // Comes after the printing, so the figures are there to look at even when the exit status is
    // 1. The JSON form is not told of the disagreement; there only the status and the message show
    // it.
    if (!agrees && tally.games >= kSpinsToJudge)
        throw std::runtime_error("the simulated line return is not the exact one");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const int status = run(argc, argv);
        // Output may still sit in the buffer, and a full disk would show only now. Without this a
        // cut-off sheet could end with status 0.
        if (std::fflush(stdout) != 0)
            throw std::runtime_error("cannot write the output");
        return status;
    } catch (const std::exception& error) {
        // Goes to stderr, so that it does not mix with JSON on stdout.
        fmt::print(stderr, "parsheet: {}\n", error.what());
        return 1;
    }
}
