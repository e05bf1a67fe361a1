#pragma once

#include "platform/widgets/Theme.h"
#include "screens/prototype/ScreenHolderForMobileBase.h"

namespace gw {

/// The shell: the root of the display tree. It creates the services that must exist before anything is
/// shown, and `start` builds the menu and, above it, the screens.
class ScreensHolder : public ScreenHolderForMobileBase {
public:
    /// The skin of the widgets, and the fonts of their texts and titles.
    static constexpr const char* kWidgetAtlas = "kit";

    ScreensHolder();

    /// Once, on the stage.
    void start();

private:
    /// Builds the ladders of the ranks and medals, with the saved counts.
    static void initAchieves();

    std::optional<Theme> theme_;
};

} // namespace gw
