/*
 * Measures what a sitting costs: how much longer than the game's own time the way to the launcher
 * takes, and how far memory climbs while rounds are played. Both measurements hang a hook around
 * the game's steps. The first draws every step and holds it to real time, while the second runs
 * freely and draws one step in 180. Peak resident memory belongs to the process and never falls,
 * so it includes whatever ran earlier.
 */
#include "bench/Sitting.h"

#include "bench/Frames.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sys/resource.h>
#include <thread>

namespace gw::bench {
namespace {

constexpr double kMegabyte = 1e6;
constexpr int kStepsToAFrame = 180;
constexpr int kPlainSpinsInARow = 10;
constexpr std::array kForcedRows{"DINO X 5", "VOLCANO BONUS", "BONUS WILD MAX PRIZE", "BONUS PLUS VOLCANO",
                                 "VOLCANO BONUS MAX PRIZE"};
constexpr std::array kMenuEntries{"menu_info", "menu_settings", "menu_statistics"};

// Linux gives ru_maxrss in units of 1024 bytes, so a reading of 500000 becomes 512 MB.
double peakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / kMegabyte;
}

/// The part of resident memory that only the process can give back: pages of the executable and other files
/// that are not written to are the system's to drop, and to read again when they are wanted.
double anonymousMemoryMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (long kb = 0; std::sscanf(line.c_str(), "RssAnon: %ld kB", &kb) == 1)
            return static_cast<double>(kb) * 1024 / kMegabyte;
    return 0;
}

// The round number picks from both lists by remainder: round 7 takes forced row 2 and menu entry
// 1. With five rows and three entries, the pairs repeat after 15 rounds.
void playRound(scenes::Director& d, std::size_t round) {
    const auto playOut = [&d] { scenes::Director::require(playToRest(d.app), "the end of a spin"); };
    d.spinFor(kForcedRows[round % kForcedRows.size()]);
    playOut();
    for (int spin = 0; spin < kPlainSpinsInARow; ++spin) {
        d.press("spin");
        playOut();
    }
    d.spinFor("K X 5");
    playOut();
    d.press("risk", 2s);
    d.press("red", 4s);
    d.app.tap("takewin");
    playOut();
    d.openPanel(kMenuEntries[round % kMenuEntries.size()]);
    d.app.run(4s);
    d.press("panel_back");
}

} // namespace

void timeStart(Figures& figures) {
    using Stopwatch = std::chrono::steady_clock;
    const auto start = Stopwatch::now();
    Harness app(
        {.device = Device::Android, .width = kWidth, .height = kHeight, .rendering = Rendering::Offscreen});
    auto due = Stopwatch::now();
    app.aroundStep = [&](const Callback& takeStep) {
        // Advances from the last due time, not from now, so after a late step the next ones sleep
        // less until the pace is regained.
        due += std::chrono::duration_cast<Stopwatch::duration>(kStep);
        takeStep();
        drawFrame(app);
        std::this_thread::sleep_until(due);
    };
    scenes::Director::require(app.enterLauncher(), "the launcher");
    // Game time is taken off the clock's: 5.2 s on the clock for 5 s of game gives 200 ms.
    figures.startMs = Milliseconds(Stopwatch::now() - start - app.elapsed()).count();
}

void weighPlay(Figures& figures, double minutes) {
    scenes::Director director(kWidth, kHeight);
    Harness& app = director.app;
    double anonymousPeakMb = 0;
    app.aroundStep = [&app, &anonymousPeakMb, steps = 0](const Callback& takeStep) mutable {
        takeStep();
        if (++steps % kStepsToAFrame == 0) {
            drawFrame(app);
            anonymousPeakMb = std::max(anonymousPeakMb, anonymousMemoryMb());
        }
    };
    director.openGame();
    figures.textureMb = static_cast<double>(TexturePage::liveBytes()) / kMegabyte;

    std::size_t round = 0;
    const auto peakAfter = [&](double playedMinutes) {
        // A round is never cut short, so play can run past the mark.
        while (app.elapsed() < playedMinutes * 60s)
            playRound(director, round++);
        return peakMemoryMb();
    };
    // Initialisers in braces run from left to right, so the peak at half time is read before the
    // second half is played. For 60 minutes the marks are 30 and 60.
    figures.memory = {minutes, peakAfter(minutes / 2), peakAfter(minutes)};
    // Comes after the assignment above, which replaces the whole structure.
    figures.memory.anonymousPeakMb = anonymousPeakMb;
}

} // namespace gw::bench
