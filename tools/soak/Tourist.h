#pragma once

#include "soak/Hammer.h"

namespace gw::soak {

/// The player away from the reels: in the launcher, the menu and the side panel. It knows the way to each
/// place, tries whatever it finds there, and must always find the way back to the game.
class Tourist {
public:
    Tourist(WatchedApp& app, Finger& finger, Hammer& hammer) : app_(app), finger_(finger), hammer_(hammer) {}

    /// From the splash to the game, with a look round the launcher.
    void arrive();
    void restart(Seconds away);
    void returnToGame();

    // These start from the game, and do nothing where the menu cannot be reached.
    void visitSomewhere();
    void switchAutoplayOn();
    /// Picks from the Bets page's lists, at their top or at their bottom.
    void chooseBet(bool highest);

private:
    bool openFromMenu(std::string_view entry);
    /// Presses the control, if it is there, and waits for what it sets in motion.
    bool follow(std::string_view name);
    void lookRoundLauncher();
    void lookRound(int actions);
    void tryAControl();
    void answerAlert();
    void checkCoinTotal();
    void noteScreens();

    WatchedApp& app_;
    Finger& finger_;
    Hammer& hammer_;
};

} // namespace gw::soak
