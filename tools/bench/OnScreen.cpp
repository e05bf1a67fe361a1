#include "bench/OnScreen.h"

#include "bench/Frames.h"
#include "platform/runtime/Pacer.h"

#include <array>
#include <cstdio>
#include <fmt/core.h>
#include <optional>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace gw::bench {

WindowSceneFigures timeSceneInWindow(const scenes::Scene& scene) {
    using Clock = std::chrono::steady_clock;
    scenes::Director director(kWindowWidth, kWindowHeight, Rendering::Window);
    Harness& app = director.app;

    // The way to the scene is played at the same pace, so that it leaves the renderer's threads where a
    // player would; only the scene's own frames are counted.
    bool counting = false;
    std::vector<double> frameMs;
    std::vector<Seconds> frameAt;
    // In steps taken: the harness counts a whole run of steps as passed before it takes the first.
    int stepsIn = 0;
    Pacer pacer;
    int owed = 0;
    Clock::time_point previous = Clock::now();
    // A frame runs from one swap to the next: what comes before the first swap is the start, not a frame.
    std::optional<Clock::time_point> shown;
    // As the desktop's loop: sleep until a step is due, take the steps that have fallen due, draw, swap.
    app.aroundStep = [&](const Callback& takeStep) {
        while (owed == 0) {
            std::this_thread::sleep_until(previous + pacer.untilNextStep());
            const Clock::time_point moment = Clock::now();
            owed = pacer.pass(moment - std::exchange(previous, moment));
        }
        takeStep();
        ++stepsIn;
        if (--owed > 0)
            return;
        app.stage().draw();
        app.runtime().present();
        const Clock::time_point now = Clock::now();
        if (counting && shown) {
            frameMs.push_back(Milliseconds(now - *shown).count());
            frameAt.push_back(kStep * stepsIn);
        }
        shown = now;
    };
    director.onAction = [&] {
        counting = true;
        stepsIn = 0;
    };
    scene.play(director);
    app.aroundStep = nullptr;
    scenes::Director::require(!frameMs.empty(), "a frame of " + scene.name);

    const auto longest = std::ranges::max_element(frameMs);
    return {scene.name,
            frameMs.size(),
            percentile(frameMs, 0.5),
            percentile(frameMs, 0.99),
            *longest,
            frameAt[static_cast<std::size_t>(longest - frameMs.begin())].count()};
}

WindowSceneFigures timeSceneInWindowAlone(const std::string& name) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("cannot make a pipe");
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start a process");
    if (child == 0) {
        close(ends[0]);
        std::string told;
        try {
            const WindowSceneFigures figures = timeSceneInWindow(scenes::sceneNamed(name));
            told = fmt::format("{} {:.17g} {:.17g} {:.17g} {:.17g}", figures.frames, figures.medianMs,
                               figures.p99Ms, figures.longestMs, figures.longestAtS);
        } catch (const std::exception& error) {
            told = std::string("! ") + error.what();
        }
        const bool sent = write(ends[1], told.data(), told.size()) == static_cast<ssize_t>(told.size());
        close(ends[1]);
        // What this process holds ends with it; the parent's buffers are not its to flush.
        _exit(sent ? 0 : 1);
    }
    close(ends[1]);
    std::string told;
    std::array<char, 256> part{};
    for (ssize_t got = 0; (got = read(ends[0], part.data(), part.size())) > 0;)
        told.append(part.data(), static_cast<std::size_t>(got));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (told.starts_with("! "))
        throw std::runtime_error(told.substr(2));
    WindowSceneFigures figures{name};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(told.c_str(), "%zu %lf %lf %lf %lf", &figures.frames, &figures.medianMs, &figures.p99Ms,
                    &figures.longestMs, &figures.longestAtS) != 5)
        throw std::runtime_error("the process that played " + name + " ended without its figures");
    return figures;
}

} // namespace gw::bench
