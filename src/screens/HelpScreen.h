#pragma once

#include "screens/TabbedScreen.h"

namespace gw {

/// The side panel's help: it arranges the four pages that the game screen has made.
class HelpScreen : public TabbedScreen {
protected:
    void onAddetToStage() override;
};

} // namespace gw
