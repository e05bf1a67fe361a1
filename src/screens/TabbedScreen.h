#pragma once

#include "screens/PanelPage.h"
#include "ui/controls/TabBar.h"
#include "ui/controls/ViewStack.h"

namespace gw {

/// A side panel page with a title, a tab bar and, between them, the page of the selected tab.
class TabbedScreen : public PanelPage {
public:
    void changeScreen(int num) { stack->showLayer(num); }

protected:
    /// Takes the pages in the order of their tabs, and shows the first.
    void build(std::string_view title, const Ptr<TabBar>& tabs,
               const std::vector<Ptr<TabBarLayerBase>>& pages);

    Ptr<ViewStack> stack;
};

} // namespace gw
