/*
 * Links the tab bar to a stack of pages: a tab's number is its page's position in the stack, so
 * the stack is filled before the first `changeScreen`.
 */
#include "screens/TabbedScreen.h"

#include "utils/FlashVarsData.h"

namespace gw {

void TabbedScreen::build(std::string_view title, const Ptr<TabBar>& tabs,
                         const std::vector<Ptr<TabBarLayerBase>>& pages) {
    addTitle(*this, title);
    addChild(tabs)->tagChangeFunction = [this](int num) { changeScreen(num); };

    stack = add<ViewStack>();
    for (const auto& page : pages) {
        page->setScale(FlashVarsData::scaleYState);
        page->moveTo({FlashVarsData::stagewidth / 2, FlashVarsData::stageheight / 2});
        stack->addStack(page);
    }
    changeScreen(0);
}

} // namespace gw
