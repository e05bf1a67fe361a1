// soak: plays the real game for a long time, well and badly, and checks that it never loses a coin or hangs.
#include "soak/Player.h"
#include "soak/Violation.h"
#include "soak/Workers.h"

#include <CLI/CLI.hpp>

#include <ctime>
#include <thread>

namespace {

using namespace gw;

struct Size {
    int width;
    int height;
};
constexpr std::array kDevices{Device::Desktop, Device::Android, Device::Ios};
constexpr std::array<Size, 2> kLargeScreens{{{1024, 768}, {2048, 1536}}};
constexpr std::array<Size, 4> kMobileScreens{{{1280, 720}, {2400, 1080}, {1280, 800}, {960, 640}}};

/// Any six seeds in a row give both layouts on every kind of device.
HarnessOptions deviceFor(std::uint64_t seed, Random& random) {
    // Parity picks the layout and the remainder by 3 picks the device, and the two pair up in all
    // six ways. Seed 1 is Android with a mobile screen, seed 4 is Android with a large one.
    const Size screen = seed % 2 == 0 ? kLargeScreens[random.below(kLargeScreens.size())]
                                      : kMobileScreens[random.below(kMobileScreens.size())];
    // Drawn after the screen, from the generator that the player goes on to use. Changing the
    // number or order of draws changes what a seed replays.
    return {.device = kDevices[seed % kDevices.size()],
            .width = screen.width,
            .height = screen.height,
            .seed = random.next(),
            .debug = true};
}

soak::Tally playRun(std::uint64_t seed, std::int64_t spins, bool tell) {
    soak::Tally tally;
    Random random(seed);
    soak::WatchedApp app(deviceFor(seed, random), tally, tell);
    try {
        soak::Player(app, random).play(spins);
    } catch (const soak::Violation& violation) {
        // Only a Violation becomes part of the tally here; another exception leaves playRun and
        // fails the whole worker.
        tally.violations.push_back(fmt::format("{} (spin {}, {:.2f} s)", violation.what(), tally.spins,
                                               app.harness().elapsed().count()));
    }
    tally.gameSeconds = app.harness().elapsed().count();
    // This is the time of the whole process, which equals that of the run because each run has its
    // own.
    tally.coreSeconds = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    return tally;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 6;
    std::int64_t spins = 500;
    std::uint64_t seed = 1;
    // hardware_concurrency may return 0 when the count is unknown, and playInWorkers needs at
    // least one job.
    unsigned jobs = std::max(1U, std::thread::hardware_concurrency());
    bool json = false;
    bool tell = false;

    CLI::App app{"Plays the real game without a window and checks its money, its screen and its memory."};
    // Must come before the options are added, since they take these settings over when they are
    // made.
    app.option_defaults()->always_capture_default();
    app.add_option("--runs", runs, "Runs, each on a device of its own")->check(CLI::PositiveNumber);
    app.add_option("--spins", spins, "Paid spins in each run")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "The first run's seed; the others count on from it");
    app.add_option("--jobs", jobs, "Runs to play at a time")->check(CLI::Range(1, 1024));
    app.add_flag("--json", json, "Print the result as one JSON object");
    app.add_flag("--trace", tell, "Write every press and event to standard error");
    // Returns from main by itself on a bad option, and also after printing the help.
    CLI11_PARSE(app, argc, argv);

    try {
        const soak::Tally total = soak::playInWorkers(
            seed, runs, jobs, [&](std::uint64_t each) { return playRun(each, spins, tell); });
        json ? total.printJson() : total.print();
        // The exit status is 0 for no violations, 1 for some, and 2 below when an exception
        // stopped the program.
        return total.violations.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "soak: {}\n", error.what());
        return 2;
    }
}
