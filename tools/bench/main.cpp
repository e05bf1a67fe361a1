// bench: plays the real game offscreen, and prints what its frames, its start and an hour of it cost.
#include "bench/Frames.h"
#include "bench/OnScreen.h"
#include "bench/Sitting.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv) {
    using namespace gw;

    // Names given with --scene replace this list rather than add to it.
    std::vector<std::string> chosen{"launcher", "idle", "spin",      "big_win",
                                    "volcano",  "love", "double_up", "help"};
    double minutes = 60;
    bool all = false;
    bool json = false;
    bool window = false;

    CLI::App app{"Plays the game offscreen at 1920x1080, and prints its speed and its memory."};
    auto* sceneOption = app.add_option("--scene", chosen, "The scenes to time, with commas between them")
                            ->delimiter(',')
                            ->capture_default_str()
                            ->check(CLI::IsMember(scenes::sceneNames()));
    // Giving both options is a parse error, so neither has to win over the other below.
    app.add_flag("--all", all, "Time every scene of the gallery")->excludes(sceneOption);
    app.add_option("--minutes", minutes, "The game time over which memory is watched")
        ->capture_default_str()
        ->check(CLI::Range(0, 6000));
    app.add_flag("--json", json, "Print the figures as one JSON object");
    app.add_flag(
        "--window", window,
        "Play the scenes in a real window on the display, at the pace of the clock, each in a process "
        "of its own, and print only their wall-clock frames, the swap included");
    // Returns from main by itself, with CLI11's exit code, on a bad argument or after printing the
    // help.
    CLI11_PARSE(app, argc, argv);

    const std::vector<std::string> names = all ? scenes::sceneNames() : chosen;
    // Taken before anything of the game starts here, because each scene runs in a fork that would
    // inherit it.
    if (window) {
        std::vector<bench::WindowSceneFigures> shown;
        // Figures are printed only once every scene has succeeded; a failure leaves just the
        // message on stderr and the status 1.
        try {
            for (const std::string& name : names)
                shown.push_back(bench::timeSceneInWindowAlone(name));
        } catch (const std::exception& error) {
            fmt::print(stderr, "bench: {}\n", error.what());
            return 1;
        }
        json ? bench::printJson(shown) : bench::printTable(shown);
        return 0;
    }

    bench::Figures figures;
    // The order matters: the start is timed in a fresh process, and the memory peak would
    // otherwise include what the timed scenes had used.
    try {
        bench::timeStart(figures);
        bench::weighPlay(figures, minutes);
        std::vector<double> floorMs;
        for (const std::string& name : names)
            figures.scenes.push_back(bench::timeScene(scenes::sceneNamed(name), floorMs));
        // One median over the floor times of all the scenes. Each scene adds at least fifteen
        // before its first frame, so the list is not empty.
        figures.floorMs = bench::percentile(floorMs, 0.5);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
    json ? bench::printJson(figures) : bench::printTable(figures);
    return 0;
}
