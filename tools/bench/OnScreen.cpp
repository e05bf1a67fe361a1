#include "bench/OnScreen.h"

#include "bench/Frames.h"
#include "platform/runtime/Pacer.h"

#include <optional>
#include <thread>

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

} // namespace gw::bench
