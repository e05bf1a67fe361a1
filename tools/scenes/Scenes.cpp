/*
 * Joins the four groups of scenes into one list, which is built anew for each call and searched by
 * name.
 */
#include "scenes/Scenes.h"

#include <stdexcept>

namespace gw::scenes {

std::vector<Scene> allScenes() {
    std::vector<Scene> all;
    for (const auto& group : {shellScenes(), baseGameScenes(), bonusScenes(), panelScenes()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const Scene& scene : allScenes())
        names.push_back(scene.name);
    return names;
}

// Returns a copy, since the list ends with the call. If two scenes shared a name, the first would
// win.
Scene sceneNamed(std::string_view name) {
    for (const Scene& scene : allScenes())
        if (scene.name == name)
            return scene;
    throw std::runtime_error("there is no scene " + std::string(name));
}

} // namespace gw::scenes
