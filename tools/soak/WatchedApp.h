#pragma once

#include "platform/render/TexturePage.h"
#include "soak/Grants.h"
#include "soak/Growth.h"
#include "soak/Referee.h"

namespace gw::soak {

/// The app under observation: after every step and every input all the rules are checked, and a broken one
/// throws a Violation. The player looks through `harness()`, but acts only through this class.
class WatchedApp {
public:
    WatchedApp(const HarnessOptions& options, Tally& tally, bool telling);

    Harness& harness() { return app_; }
    Journal& journal() { return journal_; }
    const Ledger& ledger() const { return ledger_; }

    bool hasGame() const { return referee_.has_value(); }
    bool gameInFront() const;
    /// Rises with everything that moves the play on.
    std::int64_t events() const { return referee_ ? referee_->events() : 0; }

    void step(int steps = 1);
    void run(Seconds time) { step(static_cast<int>(time / kStep)); }
    void touch(TouchPhase phase, Point point);
    void tap(Point point);
    void drag(Point from, Point to, int steps);
    void wheel(Point point, double notches);
    void key(Key key);
    void type(std::string_view text);

    /// Puts the app in the background for a while.
    void leave(Seconds time);
    /// Puts it in the background, where a phone may end it without warning.
    void putAway();
    /// Ends it as its window's close or a signal to end does: put away first, then ended.
    void close();
    /// Ends it without warning, and starts it again later.
    void restart(Seconds away);
    /// The game has been left alone long enough for all that a spin or a bonus made to be gone.
    void checkQuiet();

private:
    void observe(std::string_view pressed = {});
    void checkLog();
    /// Running autoplay that is free to spin must do so within moments.
    void checkAutoplayGoesOn(bool atRest);

    Harness app_;
    Journal journal_;
    Ledger ledger_;
    Grants grants_;
    std::optional<Referee> referee_;
    std::optional<Growth> growth_;
    /// The name of the control under the finger that is down.
    std::string held_;
    std::int64_t steps_ = 0;
    int stepsAtRest_ = 0;
    int stepsAutoplayFree_ = 0;
    bool exitSeen_ = false;
    const std::size_t nodesAtStart_ = Stage::liveNodes();
    const std::size_t texturesAtStart_ = TexturePage::liveCount();
};

} // namespace gw::soak
