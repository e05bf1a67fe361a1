#include "bench/OnScreen.h"

#include "bench/Frames.h"
#include "platform/runtime/Pacer.h"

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
    Seconds sceneBegan{};
    Pacer pacer;
    int owed = 0;
    Clock::time_point previous = Clock::now();
    Clock::time_point shown = previous;
    // As the desktop's loop: sleep until a step is due, take the steps that have fallen due, draw, swap.
    app.aroundStep = [&](const Callback& takeStep) {
        while (owed == 0) {
            std::this_thread::sleep_until(previous + pacer.untilNextStep());
            const Clock::time_point moment = Clock::now();
            owed = pacer.pass(moment - std::exchange(previous, moment));
        }
        takeStep();
        if (--owed > 0)
            return;
        app.stage().draw();
        app.runtime().present();
        const Clock::time_point now = Clock::now();
        if (counting) {
            frameMs.push_back(Milliseconds(now - shown).count());
            frameAt.push_back(app.elapsed() - sceneBegan);
        }
        shown = now;
    };
    director.onAction = [&] {
        counting = true;
        sceneBegan = app.elapsed();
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
