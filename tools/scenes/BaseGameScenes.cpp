// The reels: at rest, spinning and winning.
#include "Controller.h"
#include "achieve/AchievementsController.h"
#include "achieve/ShieldRank.h"
#include "objects/game/Reels.h"
#include "objects/game/Wild3x.h"
#include "platform/display/Clip.h"
#include "scenes/Scenes.h"
#include "ui/BigWinHolder.h"
#include "ui/UIController.h"
#include "ui/components/TopLogo.h"
#include "utils/FlashVarsData.h"

#include <algorithm>

namespace gw::scenes {
namespace {

constexpr int kSpins = 4;
// Bounds the wait for a chance event, so that a scene which never gets it fails instead of running
// on.
constexpr int kMostSpinsToWait = 500;
// Plates count from 0, so there are four; a level above this one means the show that follows them.
constexpr int kTopPlate = 3;

UIController& ui() {
    return UIController::getInstance();
}

// True as soon as one reel is in that mode, whatever the others do.
bool anyReelIn(Reel::Mode mode) {
    const auto& reels = ui().reelsHolder->reels;
    return std::any_of(reels.begin(), reels.end(), [mode](const auto& reel) { return reel->mode() == mode; });
}

/// For what the debug menu cannot force.
void spinUntil(Director& d, std::string_view what, const std::function<bool()>& seen) {
    // Each try first plays the last spin out, then starts another and watches it for 5 s. The
    // press has no settling time, so that a short event is not missed. On success it returns in
    // mid-spin, and the caller's shot catches the moment.
    for (int spin = 0; spin < kMostSpinsToWait; ++spin) {
        Director::require(playToRest(d.app), what);
        d.press("spin", {});
        if (d.app.runUntil(seen, 5s))
            return;
    }
    Director::require(false, what);
}

void idle(Director& d) {
    d.openGame();
    d.shot("start", 1s);
    // Waits add up: this one is taken 10 s after the game opens.
    d.shot("later", 9s);
}

void controls(Director& d) {
    d.openGame();
    // The mobile layout steps through the counts with one button, while the large one has a button
    // for each count.
    for (const std::string lines : {"5", "10", "15", "20"}) {
        d.press(FlashVarsData::isMobileUI() ? "lines_up" : lines + "_lines_off");
        d.shot("paylines_" + lines);
    }
    d.app.run(5s);
    d.press("demo");
    d.shot("debug_menu");
    // The same button closes the debug menu again.
    d.press("demo");
    // The large bar of a desktop has no way to the menu.
    if (FlashVarsData::isMobileUI() || !FlashVarsData::isDesktop()) {
        d.press(FlashVarsData::isMobileUI() ? "allsettings" : "home");
        d.shot("menu");
        d.press("lock");
    }
    d.app.key(Key::Back);
    d.waitForText("Exit game");
    d.shot("exit_prompt", 0.5s);
    // Only a desktop has a pointer that can rest on a button.
    if (FlashVarsData::isDesktop()) {
        const auto no = d.app.find("No");
        Director::require(no && d.app.hover(*no), "the pointer over No");
        d.shot("exit_prompt_hover");
    }
}

void spin(Director& d) {
    d.openGame();
    d.spinFor("NO PRIZE");
    d.shot("turning", 0.6s);
    // The reels stop one after another, so the first bounce marks the start of the stopping.
    d.waitFor("a reel's stop", [] { return anyReelIn(Reel::MODE_BOUNCE); });
    d.shot("stopping", 0.2s);
    // Counts from 1 because the first of the four losing spins has already been made above.
    for (int spin = 1; spin < kSpins; ++spin) {
        d.waitForRest();
        d.spinFor("NO PRIZE");
    }
    d.waitForRest();
    d.shot("lost");
}

void teases(Director& d) {
    d.openGame();
    spinUntil(d, "a long spin", [&d] { return d.app.isShown("starlines"); });
    d.shot("long_spin", 0.5s);
    // The arrow is recognised by its type: a `Clip` among a reel's children is taken for it. Any
    // other clip put on a reel would end this wait too early.
    spinUntil(d, "a nudge's arrow", [] {
        const auto& reels = ui().reelsHolder->reels;
        return std::any_of(reels.begin(), reels.end(), [](const auto& reel) {
            return std::any_of(reel->children().begin(), reel->children().end(),
                               [](const auto& child) { return dynamic_cast<const Clip*>(child.get()); });
        });
    });
    d.shot("nudge", 0.3s);
    spinUntil(d, "the wilds' hint", [] { return ui().topLogo->currentState == TopLogo::HLP_BONUS_LOGO; });
    d.shot("wild_hint", 1.5s);
    spinUntil(d, "the volcanoes' hint",
              [] { return ui().topLogo->currentState == TopLogo::HLP_VULKANO_LOGO; });
    d.shot("volcano_hint", 1.5s);
}

void wilds(Director& d) {
    d.openGame();
    d.spinFor("BONUS VERTICAL WILD");
    d.waitFor("an expanding wild", [&d] { return d.app.find<Wild3x>() != nullptr; });
    d.shot("growing", 0.4s);
    d.shot("grown", 1.5s);
    // The waits add up to 4.9 s after the wild appears.
    d.shot("on_a_line", 3s);
}

void win(Director& d) {
    d.openGame();
    d.spinFor("MULTI LINE PRIZE");
    d.waitToSee("lianaman");
    d.shot("swing", 0.5s);
    d.shot("first_line", 1.5s);
    d.shot("next_line", 2s);
    d.waitForRest();
    d.shot("at_rest", 1s);
    // The debug menu's rows are named after the symbol, as in "K X 5". DINO is left to `bigWin`.
    for (const std::string symbol : {"K", "A", "SKULL", "ROCK", "PLANT", "MAMMOTH"}) {
        d.spinFor(symbol + " X 5");
        d.waitToSee("lianaman");
        d.shot("five_" + symbol, 2s);
        d.waitForRest();
    }
}

void bigWin(Director& d) {
    d.openGame();
    d.spinFor("DINO X 5");
    d.waitToSee("big_win");
    d.shot("swing", 0.5s);
    // Waits for the exact level, so the plates must be met in rising order. A shot that ran on
    // past the next plate would leave the following wait without its match.
    for (int plate = 0; plate <= kTopPlate; ++plate) {
        d.waitFor("a win plate", [plate] { return ui().globalBigWin->level() == plate; });
        d.shot("plate_" + std::to_string(plate), 1.1s);
    }
    d.waitFor("the big win's show", [] { return ui().globalBigWin->level() > kTopPlate; });
    d.shot("show_opening", 0.5s);
    d.shot("show", 5s);
    // Cuts the show short, after which the play can come to rest and the win can be taken.
    d.press("stop");
    d.waitForRest();
    d.shot("counted", 1s);
    d.press("takewin");
    d.shot("taken", 1s);
}

void autoplay(Director& d) {
    d.openGame();
    d.openPanel("menu_settings");
    d.press("tab_autoplay");
    // Autoplay has to be switched on in the panel and the panel closed before its start button is
    // pressed.
    d.press("autoplay_disabled");
    d.press("panel_back");
    d.shot("ready");
    d.press("autoplay_start");
    d.waitToSee("autoplay_pause");
    d.shot("running", 4s);
}

void popUps(Director& d) {
    d.openGame();
    // The large layout has no pop-ups.
    if (!FlashVarsData::isMobileUI())
        return;
    const auto shieldShown = [&d] { return d.app.find<ShieldRank>() != nullptr; };
    // Waits for the pop-up to go as well as to come. Otherwise the second call could take the
    // first one's shield for its own.
    const auto earn = [&](const std::string& name, std::string_view medal, int events) {
        AchievementsController::getInstance().updateAchievement(medal, events);
        d.waitFor(name, shieldShown);
        d.shot(name, 2s);
        d.waitFor("the pop-up's end", [&] { return !shieldShown(); });
    };
    earn("medal", "md", 10);
    earn("rank", "vew", 90);
}

} // namespace

// The names are the keys by which `sceneNamed` finds a scene, so they must differ from those of
// the other groups too.
std::vector<Scene> baseGameScenes() {
    return {{"idle", idle},      {"controls", controls}, {"spin", spin},
            {"teases", teases},  {"wilds", wilds},       {"win", win},
            {"big_win", bigWin}, {"autoplay", autoplay}, {"pop_ups", popUps}};
}

} // namespace gw::scenes
