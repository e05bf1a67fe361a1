#pragma once

#include "screens/TabbedScreen.h"

namespace gw {

/// The side panel's settings: bets, autoplay and, in the mobile layout, display.
class OptionsScreen : public TabbedScreen {
public:
    /// Refreshes the page on show from the game's values.
    void reinitActiveTab() { stack->activeLayer->reinitWhenSelect(); }

protected:
    void onAddetToStage() override;
};

} // namespace gw
