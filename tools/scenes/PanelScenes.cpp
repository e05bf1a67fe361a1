// The pages of the side panel.
#include "achieve/AchievementsController.h"
#include "scenes/Scenes.h"
#include "utils/FlashVarsData.h"

#include <limits>

namespace gw::scenes {
namespace {

void settings(Director& d) {
    d.openGame();
    d.openPanel("menu_settings");
    d.shot("bets", 0.5s);
    d.press("tab_autoplay");
    d.shot("autoplay_off");
    d.press("autoplay_disabled");
    d.press("stop_bonus");
    d.press("stop_win_over");
    d.app.type("2500");
    d.shot("autoplay_on", 0.2s);
    if (!FlashVarsData::isMobileUI())
        return;
    d.press("tab_display");
    d.shot("display");
}

void help(Director& d) {
    d.openGame();
    d.openPanel("menu_info");
    d.shot("swipe_tip", 0.2s);
    d.app.run(1s);
    d.shootScrolling("rules");
    for (const std::string page : {"lines", "pay", "features"}) {
        d.press("tab_" + page, 2s);
        d.shootScrolling(page);
    }
}

void statistics(Director& d) {
    d.openGame();
    d.openPanel("menu_statistics");
    d.waitToSee("medal_md");
    d.app.run(2s);
    d.shootScrolling("page");

    // The top of every ladder, with the longest rank name and the largest counts.
    for (const char* medal : {"md", "vew", "wlb", "vg", "foak", "bw"})
        AchievementsController::getInstance().updateAchievement(medal, std::numeric_limits<int>::max());
    d.press("panel_back");
    d.openPanel("menu_statistics");
    d.waitToSee("medal_md");
    d.app.run(2s);
    d.shootScrolling("top");
}

void share(Director& d) {
    d.openGame();
    // The large layout's bar has no share button; its way in is the statistics page.
    if (FlashVarsData::isMobileUI()) {
        d.press("share", 1s);
    } else {
        d.openPanel("menu_statistics");
        d.waitToSee("medal_md");
        d.press("shareL", 1s);
    }
    d.shot("page");
    d.press("facebook", 1s);
    d.shot("sheet");
    d.press("SAVE");
    d.shot("reward", 0.7s);
}

} // namespace

std::vector<Scene> panelScenes() {
    return {{"settings", settings}, {"help", help}, {"statistics", statistics}, {"share", share}};
}

} // namespace gw::scenes
