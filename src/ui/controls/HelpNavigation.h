#pragma once

#include "ui/controls/TabBar.h"

namespace gw {

/// The help screen's tabs.
class HelpNavigation : public TabBar {
public:
    HelpNavigation() : TabBar({"rules", "lines", "pay", "features"}) {}
};

} // namespace gw
