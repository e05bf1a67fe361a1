/*
 * Keeps all four pages in one container and shows one at a time through alpha and touchability.
 * loadScreen fades out the page on show, showNewScreen then picks and refreshes the next one, and
 * getFocusOnScreen opens it to touches after its fade-in. The help page starts as the active one,
 * so the first fade-out has a page to work on.
 */
#include "screens/RootScreen.h"

#include "Controller.h"
#include "screens/HelpScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/ShareScreen.h"
#include "screens/StatScreen.h"
#include "screens/prototype/GameFSBase.h"
#include "ui/UIController.h"
#include "utils/Constants.h"
#include "utils/FlashVarsData.h"

#include <algorithm>

namespace gw {
namespace {

constexpr double kPanelWidth = 1920;
constexpr double kBandAlpha = 0.9;
constexpr Seconds kFade = 0.1s;

} // namespace

// At scale 0.5 on a screen 1136 pixels wide, 1920 * 0.5 = 960 would leave part of the parked panel
// in view, so 1136 is taken.
RootScreen::RootScreen()
    : fullWidth(
          std::max(static_cast<int>(kPanelWidth * FlashVarsData::scaleYState), FlashVarsData::stagewidth)) {}

void RootScreen::onAddetToStage() {
    PanelPage::addTiledBackground(*this);
    PanelPage::addBand(*this, kBandAlpha);

    // Pages lay themselves out in screen coordinates, and raising their container once brings them
    // all into line with the band.
    contSprite = addAt({0, -PanelPage::bandRise()});
    activePart = hs = addPage<HelpScreen>();
    os = addPage<OptionsScreen>();
    ss = addPage<ShareScreen>(Constants::FBID);
    stat = addPage<StatScreen>();

    const auto toGameBtn = addChild(UIButton::fromShell("back"));
    toGameBtn->name = "panel_back";
    toGameBtn->setScale(FlashVarsData::scaleYState);
    toGameBtn->triggered.connect(*this, toGameHandler);
}

void RootScreen::toGameHandler() {
    UIController::getInstance().topLevelWrapper->goToGame();
}

void RootScreen::loadScreen(int type) {
    currentType = type;
    activePart->touchable = false;
    // A new request during a fade replaces that fade. The type is read only when the fade-out
    // ends, so the last page asked for wins.
    activePart->cancelTweens();
    activePart->tween(kFade).alpha(0).then([this] { showNewScreen(); });
}

void RootScreen::showNewScreen() {
    switch (currentType) {
    case OPT_SCR:
        activePart = os;
        // Only a win that is waiting for the player; one that is still being played for is not ours to take.
        if (Controller& controller = Controller::getInstance(); controller.isAtRest())
            controller.takeWin(Take::AtOnce, false);
        // Refreshed after the win is taken, so that the tab reads the values as they stand then.
        os->reinitActiveTab();
        break;
    case HELP_SCR:
        activePart = hs;
        break;
    case SHARE_SCR:
        activePart = ss;
        ss->reinitShare();
        break;
    case STATS_SCR:
        activePart = stat;
        stat->recreateAchievements();
        break;
    // An unknown type fades the previous page back in.
    default:
        break;
    }
    activePart->tween(kFade).alpha(1).then([this] { getFocusOnScreen(); });
}

void RootScreen::getFocusOnScreen() {
    activePart->touchable = true;
}

} // namespace gw
