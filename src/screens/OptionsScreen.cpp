/*
 * Builds the settings tabs in the order bets, autoplay, display; the last is added in the mobile
 * layout only, so the number of tabs varies.
 */
#include "screens/OptionsScreen.h"

#include "screens/options/AutoplayOptions.h"
#include "screens/options/BetsOption.h"
#include "screens/options/DisplayOptions.h"
#include "ui/controls/OptionsNavigator.h"

namespace gw {

void OptionsScreen::onAddetToStage() {
    std::vector<Ptr<TabBarLayerBase>> pages{make<BetsOption>(), make<AutoplayOptions>()};
    if (FlashVarsData::isMobileUI())
        pages.push_back(make<DisplayOptions>());
    build("settings_big_title", make<OptionsNavigator>(), pages);
}

} // namespace gw
