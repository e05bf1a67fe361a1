/*
 * Hands the game's four ready-made pages to the tabbed frame; the add-ons must be set beforehand.
 */
#include "screens/HelpScreen.h"

#include "Model.h"
#include "ui/controls/HelpNavigation.h"

namespace gw {

void HelpScreen::onAddetToStage() {
    const GameUniversalAddons& pages = Model::getInstance().gameAddons.value();
    build("info_big_title", make<HelpNavigation>(),
          {pages.helpRules, pages.linesGeometry, pages.payTables, pages.helpFeatures});
}

} // namespace gw
