/*
 * Sets a list under a label and keeps the two in step. A selection reaches onSelection, which
 * copies the chosen text into the label and then runs onChangeFunction.
 */
#include "ui/controls/mobile/OptionsList.h"

#include "AssetsMobileBase.h"
#include "Fonts.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace gw {
namespace {

constexpr Rect kLabel{2, 0, 141, 70};
constexpr double kListHeight = 346;
constexpr Point kFrameAt{-14, -14};
constexpr Seconds kListenDelay = 0.05s;

} // namespace

OptionsList::OptionsList(const std::vector<ListItemObjectVO>& dp, std::string_view text) {
    std::vector<std::string> texts;
    texts.reserve(dp.size());
    for (const ListItemObjectVO& entry : dp)
        texts.push_back(entry.text);

    list = addAt<List>({0, kLabel.bottom()}, kWidth, kListHeight, std::move(texts));
    // The frame lies over the list, so it must let touches through.
    addAt<Image>(kFrameAt, shellPicture("settings_small_reel"))->touchable = false;
    selectedLbl = addAt<TextField>(kLabel.origin(), kLabel.width, kLabel.height, text, Fonts::kIndicator,
                                   kLabel.height);
}

void OptionsList::onAddetToStage() {
    // Until this delay has passed, a selection moves the list but neither changes the label nor
    // runs onChangeFunction.
    after(kListenDelay, [this] { list->changed.connect(*this, [this] { onSelection(); }); });
}

void OptionsList::setTopText(std::string_view str) {
    list->select(List::kNone);
    selectedLbl->setText(str);
}

void OptionsList::changeSelectedItem(const ListItemObjectVO& si) {
    const auto& texts = list->items();
    // The text is the only key: the first equal entry is selected, and without a match the
    // selection stays as it was.
    if (const auto found = std::find(texts.begin(), texts.end(), si.text); found != texts.end())
        list->select(static_cast<int>(found - texts.begin()));
}

void OptionsList::onSelection() {
    // Clearing the selection in setTopText is not a choice to report, and kNone is no index into
    // the items.
    if (list->selectedIndex() == List::kNone)
        return;
    selectedLbl->setText(list->items()[list->selectedIndex()]);
    onChangeFunction();
}

} // namespace gw
