// Times a scene as a player sees it: in a real window, at the pace of the clock, taking what the renderer's
// threads have ready.
#pragma once

#include "bench/Figures.h"
#include "scenes/Scenes.h"

namespace gw::bench {

/// The window must fit on the display.
inline constexpr int kWindowWidth = 1280;
inline constexpr int kWindowHeight = 720;

/// Plays the scene in a window on the display that SDL is given, steps the game as the desktop does and shows
/// every frame. A frame is the time from one buffer swap to the next.
WindowSceneFigures timeSceneInWindow(const scenes::Scene& scene);
/// The same in a process of its own, which starts as the game does: nothing that an earlier scene read, made
/// or had the driver compile is there, so that the first Play of the loading scene is the game's first. Call
/// it before anything of the game has been started in this process.
WindowSceneFigures timeSceneInWindowAlone(const std::string& name);

} // namespace gw::bench
