#pragma once

#include "soak/Hammer.h"
#include "soak/Tourist.h"

namespace gw::soak {

/// Plays by touches and keys, in moods that last for some spins. It also finds hangs: it strikes only in
/// answer to something that has happened, so a game that is stuck is left alone until its time is up.
class Player {
public:
    Player(WatchedApp& app, Random& random)
        : app_(app), finger_(app, random), hammer_(app, finger_), tourist_(app, finger_, hammer_) {}

    /// Until that many paid spins have been played and the game is at rest.
    void play(std::int64_t spins);

    struct Mood {
        const char* name;
        /// Chances: of forcing a spin's outcome, of a burst after an event, and of pressing stop.
        double forces;
        double hammers;
        double hurries;
        /// Bets the most, and orders losses.
        bool ruinous = false;
    };

private:
    void changeMood();
    void actAtRest();
    void spin();
    void force(std::string_view row);
    void changeBet();
    void findMoney();
    void goQuiet();

    void actInPlay();
    bool makeChoice();
    void interrupt();
    /// Puts the app away in the middle of a win or a bonus, and ends it there, as a phone's system may, or as
    /// a window's close or a signal to end does at once.
    bool endWhileAway();
    /// Puts the app away, and back, after a spin has dealt a bonus that has not begun.
    void leaveBeforeBonus();
    void watchProgress();

    WatchedApp& app_;
    Finger finger_;
    Hammer hammer_;
    Tourist tourist_;

    Mood mood_{};
    std::int64_t moodUntil_ = 0;
    std::int64_t nextQuiet_ = 0;
    std::int64_t eventsSeen_ = 0;
    /// Steps until the next burst; negative when none is planned.
    int burstIn_ = -1;

    Credits winShown_ = 0;
    Seconds lastProgress_{};
    std::int64_t spinsSeen_ = 0;
    Seconds lastSpin_{};
};

} // namespace gw::soak
