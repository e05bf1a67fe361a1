#pragma once

#include "harness/Play.h"

namespace gw::scenes {

/// Takes a fresh app through one scene, as a player would, and tells whoever watches when there is something
/// to see. A step that the game does not allow throws std::runtime_error.
class Director {
public:
    /// The app is a device of that size, at the start of its splash.
    Director(int width, int height, Rendering rendering = Rendering::Offscreen,
             Device device = Device::Android);

    /// The content server. It tells the time, and whatever else a scene scripts.
    static constexpr const char* kServer = "http://content.test";

    Harness app;
    /// The way to the scene has been gone, and the scene itself begins.
    Callback onAction = [] {};
    std::function<void(const std::string& name)> onShot = [](const std::string&) {};

    /// These two begin the scene. The player has coins to spare, and is not near a new medal or rank.
    void openLauncher();
    void openGame();

    void setServerClock(std::chrono::milliseconds ahead);

    /// Marks the moment that comes after `wait` as worth a picture.
    void shot(const std::string& name, Seconds wait = {});
    /// Waits until the control can be reached, presses it, and lets `settle` pass.
    void press(std::string_view name, Seconds settle = 0.5s);
    void waitFor(std::string_view what, const std::function<bool()>& done, Seconds limit = 300s);
    void waitToSee(std::string_view name);
    void waitForText(std::string_view text);
    void waitForRest();
    /// Spins for a row of the debug menu.
    void spinFor(std::string_view row);
    void openPanel(std::string_view menuEntry);
    /// Scrolls what lies in the middle of the screen to its end, with a numbered shot of each stretch.
    void shootScrolling(const std::string& name);

    static void require(bool reached, std::string_view what);
};

} // namespace gw::scenes
