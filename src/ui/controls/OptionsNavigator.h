#pragma once

#include "ui/controls/TabBar.h"
#include "utils/FlashVarsData.h"

namespace gw {

/// The settings screen's tabs. Only the mobile layout has display options.
class OptionsNavigator : public TabBar {
public:
    OptionsNavigator() : TabBar(stems()) {}

private:
    static std::vector<std::string> stems() {
        std::vector<std::string> result{"bets", "autoplay"};
        if (FlashVarsData::isMobileUI())
            result.emplace_back("display");
        return result;
    }
};

} // namespace gw
