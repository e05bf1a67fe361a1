/*
 * Leads the player through the launcher, the menu and the side panel by pressing controls by name,
 * and tries out at random what it finds there. Visits end wherever they happen to end, and
 * `returnToGame` is what leads back. An app that has exited is started again, which passes through
 * `arrive` and so ends in the game too. Waits are bounded in the app's time, so a screen with no
 * way out becomes a `Violation` instead of an endless loop.
 */
#include "soak/Tourist.h"

#include "platform/display/TextField.h"
#include "platform/widgets/Alert.h"
#include "screens/prototype/ScreenHolderForMobileBase.h"
#include "soak/Sights.h"
#include "soak/Violation.h"
#include "ui/mobile/LockGame.h"
#include "utils/FlashVarsData.h"

#include <cmath>

namespace gw::soak {
namespace {

using Shell = ScreenHolderForMobileBase;

constexpr Seconds kSlide = 0.5s;
constexpr Seconds kLongestWayBack = 60s;
// An entry listed twice has two places in the draw.
constexpr std::array kMenuEntries{"menu_home", "menu_settings", "menu_settings", "menu_info",
                                  "menu_statistics"};
constexpr std::array kLauncherViews{"buy_coins", "buy_coins", "terms", "more_games"};
// Includes a number too large for 64 bits and a text that is no number.
constexpr std::array kTypedTexts{"0", "5", "40", "1500", "99999999999999999999999", "x-1.5"};
constexpr double kWholeList = 1000;

} // namespace

void Tourist::arrive() {
    // Looks every half second, which allows 120 waits before the limit of 60 seconds is reached.
    for (Seconds waited{}; !finger_.find("play"); waited += kSlide) {
        require(waited < kLongestWayBack, "the launcher never came");
        app_.run(kSlide);
    }
    // The button can be found while its screen is still sliding in, so one more slide is waited
    // out.
    app_.run(kSlide);
    follow("getbonus");
    if (finger_.chance(0.6))
        lookRoundLauncher();
    returnToGame();
}

void Tourist::restart(Seconds away) {
    app_.restart(away);
    arrive();
}

void Tourist::returnToGame() {
    const Seconds start = app_.harness().elapsed();
    while (!app_.gameInFront() || app_.harness().runtime().exited) {
        if (app_.harness().runtime().exited) {
            app_.journal().reach("app: exited");
            // `restart` comes back through `arrive`, which calls this method again, so nothing is
            // left to do here.
            return restart(1s);
        }
        require(app_.harness().elapsed() - start < kLongestWayBack, "there is no way back to the game");
        // What lies on top goes first: an alert, then the lock, which a tap in the middle is to
        // clear, and only then the buttons. Each button is tried only if the one before it could
        // not be pressed.
        if (Alert::anyOpen())
            answerAlert();
        else if (Shell::gameLock->isActive())
            app_.tap(Point{app_.harness().stage().width() / 2, app_.harness().stage().height() / 2});
        else if (!finger_.press("panel_back") && !finger_.press("play"))
            finger_.press("back");
        // At least one step passes in each round, so the time limit is reached even if no press
        // helps.
        app_.step(1 + finger_.upTo(20));
    }
}

void Tourist::answerAlert() {
    noteScreens();
    // Leaving is the rare answer to the exit prompt, so that a game has time to show a leak.
    if (finger_.chance(0.95) && finger_.press("No"))
        return;
    // Reached in the remaining 5 cases of 100, and also when the alert has no "No".
    if (const auto target = finger_.find())
        app_.tap(target->point);
}

// True means that the control was pressed, not that a certain screen has opened.
bool Tourist::follow(std::string_view name) {
    if (!finger_.press(name))
        return false;
    if (finger_.chance(0.05))
        hammer_.burst(1 + finger_.upTo(40));
    app_.run(kSlide);
    // A swipe hint goes away by itself.
    for (Seconds waited{}; Shell::gameLock->isActive() && !Shell::isMenuShowed && !Alert::anyOpen();
         waited += kSlide) {
        require(waited < kLongestWayBack, "the screen stays locked after {}", name);
        app_.run(kSlide);
    }
    noteScreens();
    return true;
}

// The second button is tried only if the first is not there. On false the menu may have been left
// open, if only the entry was missing.
bool Tourist::openFromMenu(std::string_view entry) {
    return (follow("allsettings") || follow("home")) && follow(entry);
}

void Tourist::visitSomewhere() {
    if (finger_.chance(0.15) && follow("share")) {
        lookRound(finger_.upTo(6));
    } else if (const std::string_view entry = finger_.oneOf(kMenuEntries); !openFromMenu(entry)) {
        // A desktop's large bar has no menu button, but its help key leads to the side panel.
        app_.key(Key::F1);
        lookRound(finger_.upTo(10));
    } else if (entry == "menu_home") {
        lookRoundLauncher();
    } else {
        lookRound(finger_.upTo(30));
    }
}

void Tourist::lookRoundLauncher() {
    follow("getbonus");
    for (int views = finger_.upTo(2); views > 0; --views) {
        follow(finger_.oneOf(kLauncherViews));
        lookRound(finger_.upTo(6));
        follow("back");
    }
    // Looking round may have led into the game; the check then finds no play button and does
    // nothing.
    checkCoinTotal();
}

void Tourist::checkCoinTotal() {
    // A desktop's total is sometimes the saved money and sometimes the game's.
    if (FlashVarsData::isDesktop() || !finger_.find("play"))
        return;
    const std::string& shown = app_.harness().find<TextField>("coin_total")->text();
    // The text is in whole coins and the ledger in hundredths: "12.34" is compared as 1234.
    // Rounding removes the error of the fraction.
    require(std::llround(std::stod(shown) * 100) == app_.ledger().money(),
            "the launcher shows {} coins, the ledger {} hundredths", shown, app_.ledger().money());
}

void Tourist::switchAutoplayOn() {
    if (!openFromMenu("menu_settings"))
        return;
    follow("tab_autoplay");
    follow("autoplay_disabled");
    lookRound(finger_.upTo(4));
}

void Tourist::chooseBet(bool highest) {
    if (!openFromMenu("menu_settings"))
        return;
    follow("tab_bets");
    for (const char* picker : {"lines_picker", "bet_picker", "denom_picker"}) {
        const auto target = finger_.find(picker);
        if (!target)
            continue;
        const Rect area = visibleArea(*target->node);
        // Scrolls far enough to reach the list's end, then taps near it. For a list at y 100 and
        // 200 high, the highest choice is tapped at 280 and the lowest at 160. The wait between
        // lets the scrolling settle, so that the tap meets a list at rest.
        app_.wheel(area.center(), highest ? -kWholeList : kWholeList);
        app_.run(kSlide);
        app_.tap(Point{area.center().x, area.y + area.height * (highest ? 0.9 : 0.3)});
    }
}

void Tourist::lookRound(int actions) {
    for (; actions > 0 && !app_.harness().runtime().exited; --actions) {
        // Read anew before each action, so that a change is noted once, with the action that made
        // it.
        const Choices before = readChoices();
        tryAControl();
        app_.step(finger_.upTo(45));
        noteChanges(before, app_.journal());
        noteScreens();
        if (app_.gameInFront())
            return;
    }
}

void Tourist::tryAControl() {
    if (finger_.chance(0.05))
        return hammer_.burst(1 + finger_.upTo(40));
    if (finger_.chance(0.01))
        return app_.leave(kStep * finger_.upTo(60));
    if (finger_.chance(0.2) && finger_.press("Buy")) {
        // The app may end anywhere between the payment and the coins.
        app_.step(finger_.upTo(40));
        // Ends in the game, so `lookRound` stops after this.
        return restart(1s);
    }
    if (Alert::anyOpen())
        return answerAlert();
    const auto target = finger_.find();
    // The way out is mostly passed over, or visits to the panel would soon be cut short.
    if (!target || (target->node->name == "panel_back" && finger_.chance(0.7)))
        return;

    if (finger_.chance(0.1))
        return app_.drag(target->point, finger_.anywhere(), 1 + finger_.upTo(15));
    // Subtracting 10 lets the wheel turn either way.
    if (finger_.chance(0.1))
        return app_.wheel(target->point, finger_.upTo(20) - 10);
    app_.tap(target->point);
    if (!app_.harness().runtime().textInput)
        return;
    // May erase only part of the old text, so what is typed can also land behind a remainder.
    for (int erased = finger_.upTo(12); erased > 0; --erased)
        app_.key(Key::Backspace);
    app_.type(finger_.oneOf(kTypedTexts));
    if (finger_.chance(0.5))
        app_.key(Key::Enter);
}

void Tourist::noteScreens() {
    noteShownScreens(app_.harness().stage(), app_.journal());
}

} // namespace gw::soak
