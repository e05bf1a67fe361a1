#include "ui/controls/TabBar.h"

#include "AssetsMobileBase.h"
#include "utils/FlashVarsData.h"

namespace gw {
namespace {
constexpr int kOverlap = 2;
}

TabBar::TabBar(const std::vector<std::string>& stems) {
    int offset = 0;
    for (const std::string& stem : stems) {
        const auto button =
            addAt<Button>({offset, 0}, shellPicture(stem + "_unactive"), shellPicture(stem + "_touch"));
        button->name = "tab_" + stem;
        button->triggered.connect(*this,
                                  [this, index = static_cast<int>(tabs_.size())] { btnPressed(index); });
        tabs_.push_back({button, shellPicture(stem + "_active")});
        offset += static_cast<int>(button->width()) - kOverlap;
    }
    actTab = add<Image>();
    actTab->touchable = false;
    drawActiveTab(tabs_.front());

    const double scale = FlashVarsData::scaleYState;
    const double panelHeight = tabs_.front().button->height();
    pivotX = (offset + kOverlap) / 2.0;
    moveTo({FlashVarsData::stagewidth / 2, FlashVarsData::stageheight - panelHeight * scale});
    setScale(scale);
}

void TabBar::btnPressed(int index) {
    for (const Tab& tab : tabs_)
        tab.button->visible = &tab != &tabs_[index];
    drawActiveTab(tabs_[index]);
    tagChangeFunction(index);
}

void TabBar::drawActiveTab(const Tab& tab) {
    actTab->texture = tab.selected;
    actTab->x = tab.button->x;
}

} // namespace gw
