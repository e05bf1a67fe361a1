// Scripts that lead the real game through everything that it can show. The gallery takes pictures of them,
// and the benchmark times them.
#pragma once

#include "scenes/Director.h"

namespace gw::scenes {

struct Scene {
    std::string name;
    void (*play)(Director&);
};

std::vector<Scene> shellScenes();
std::vector<Scene> baseGameScenes();
std::vector<Scene> bonusScenes();
std::vector<Scene> panelScenes();

/// In the order in which a player meets them.
std::vector<Scene> allScenes();
std::vector<std::string> sceneNames();
/// Throws std::runtime_error if there is none of that name.
Scene sceneNamed(std::string_view name);

} // namespace gw::scenes
