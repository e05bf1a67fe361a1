#pragma once

#include "platform/display/Node.h"
#include "sounds/SoundLoop.h"

namespace gw {

/// A game that plays in the fader over the reels. It starts by itself when it reaches the stage, and the
/// game controller releases it when it has been unloaded.
class IMiniGames : public Node {
public:
    /// For Model::RISK_GAME and Model::LOVE_GAME; null for any other id.
    static Ptr<IMiniGames> create(int mngmId);

    virtual int id() const = 0;
    virtual void run() = 0;
    /// The fader is about to fade out: cancel what is pending.
    virtual void stop() = 0;

    /// Music that the intro started, and that the game has to end.
    LoopPtr sndLoop;
};

} // namespace gw
