#pragma once

#include "platform/display/Node.h"
#include "platform/runtime/Bitmap.h"

namespace gw {

/// The game host as the game and the side screens know it: their link to all outside the game screen.
class GameFSBase : public Node {
public:
    /// The screenshot taken for sharing; null before the first. The share page shows and posts it as it is.
    std::shared_ptr<const Bitmap> shareBmp;

    /// 1 brings in the free spins' night; anything else takes it away.
    virtual void changeBG(int val) = 0;
    /// Something small happens in the scene.
    virtual void animateSomeObject() = 0;

    virtual void goToHelp() = 0;
    virtual void goToOptions() = 0;
    virtual void goToGame() = 0;
    virtual void goToFirstScreen() = 0;
    virtual void goToShare() = 0;
    virtual void goToStats() = 0;

    /// No launcher, side panel, menu, overlay or alert is over the game screen, or on its way there.
    virtual bool isGameInFront() const = 0;
};

} // namespace gw
