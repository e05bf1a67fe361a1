/*
 * Builds a row of overlapping tab buttons from their stems, plus one picture that marks the
 * selected tab. A press hides the pressed button, moves that picture to its place and then reports
 * the index through tagChangeFunction.
 */
#include "ui/controls/TabBar.h"

#include "AssetsMobileBase.h"
#include "utils/FlashVarsData.h"

namespace gw {

TabBar::TabBar(const std::vector<std::string>& stems) {
    for (const std::string& stem : stems) {
        const auto button =
            addAt<Button>({offset, 0}, shellPicture(stem + "_unactive"), shellPicture(stem + "_touch"));
        button->name = "tab_" + stem;
        // The index is taken before the tab is stored, so the first tab gets 0.
        button->triggered.connect(*this,
                                  [this, index = static_cast<int>(tabs_.size())] { btnPressed(index); });
        // Three tabs 100 wide start at 0, 98 and 196, and the row ends at 296.
        tabs_.push_back({button, shellPicture(stem + "_active")});
        // Each tab but the last is overlapped by the next.
        offset += static_cast<int>(button->width()) - (&stem == &stems.back() ? 0 : kOverlap);
    }
    actTab = add<Image>();
    actTab->touchable = false;
    // At least one stem is required, as the first tab supplies both the selection and the height.
    drawActiveTab(tabs_.front());

    panelHeight = static_cast<int>(tabs_.front().button->height());
    setScale(FlashVarsData::scaleYState);
    // The pivot is in unscaled units but the top is in pixels, hence the factor: a panel 80 high
    // at scale 0.5 starts 40 above the bottom.
    standOnBottom(offset / 2.0, FlashVarsData::stageheight - panelHeight * FlashVarsData::scaleYState);
}

void TabBar::standOnBottom(double pivot, double top) {
    pivotX = pivot;
    moveTo({FlashVarsData::stagewidth / 2, top});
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
