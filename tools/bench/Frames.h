// Times frames: those of a scene, and the floor that they are held against.
#pragma once

#include "bench/Figures.h"
#include "scenes/Scenes.h"

#include <algorithm>

namespace gw::bench {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// The value that this share of the values, of which there must be some, does not exceed.
template <typename T>
T percentile(std::vector<T> values, double share) {
    const auto at =
        values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

/// Draws the stage as it is, and waits for the driver.
void drawFrame(Harness& app);

/// Plays the scene and draws every frame of it. Frames of the floor are drawn in between, so that both meet
/// the same machine; their times are added to `floorMs`.
SceneFigures timeScene(const scenes::Scene& scene, std::vector<double>& floorMs);

} // namespace gw::bench
