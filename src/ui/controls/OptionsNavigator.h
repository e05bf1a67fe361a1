#pragma once

#include "ui/controls/TabBar.h"
#include "utils/FlashVarsData.h"

namespace gw {

/// The settings screen's tabs. Only the mobile layout has display options.
class OptionsNavigator : public TabBar {
public:
    OptionsNavigator() : TabBar(stems()) {
        // Only the Display tab adds its whole width, so a row that ends on Autoplay ends on an overlap.
        if (!FlashVarsData::isMobileUI())
            offset -= kOverlap;
        // This bar stands on whole units.
        standOnBottom(offset / 2, static_cast<int>(FlashVarsData::stageheight -
                                                   panelHeight * FlashVarsData::scaleYState));
    }

private:
    static std::vector<std::string> stems() {
        std::vector<std::string> result{"bets", "autoplay"};
        if (FlashVarsData::isMobileUI())
            result.emplace_back("display");
        return result;
    }
};

} // namespace gw
