#pragma once

#include "harness/Harness.h"

namespace gw {

// Steps that whole-game scripts share. Each answers false if the game would not let the player do it.

/// The two layouts, with the debug menu.
HarnessOptions largeLayout(Device device = Device::Desktop);
HarnessOptions mobileLayout(Device device = Device::Android);

/// Picks a row of the debug menu, such as "DINO X 5".
[[nodiscard]] bool forceOutcome(Harness& app, std::string_view row);
/// Picks the row and presses spin.
[[nodiscard]] bool spinFor(Harness& app, std::string_view row);
/// Waits until the game is at rest, taking the first volcano or box wherever a bonus offers a choice.
[[nodiscard]] bool playToRest(Harness& app, Seconds limit = 900s);
/// Waits until the control can be reached, and presses it.
[[nodiscard]] bool tapWhenReady(Harness& app, std::string_view name, Seconds limit = 60s);
/// Presses an entry of the bottom menu ("menu_settings"), opening the menu first, and waits for the slide.
[[nodiscard]] bool chooseFromMenu(Harness& app, std::string_view entry);

} // namespace gw
