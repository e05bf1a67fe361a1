#pragma once

#include "objects/vo/AutoplayOptionsVO.h"
#include "utils/Singleton.h"

namespace gw {

/// Decides, each time the game comes to rest, whether autoplay spins again or stops.
class AutoPlayController : public Singleton<AutoPlayController> {
public:
    AutoPlayController();

    AutoplayOptionsVO autoplayOptions;

    /// Switches autoplay on or off; off also stops it.
    void autoplayBtnEnabled(bool isEnbl);
    /// The decision. Only while the game is at rest. A spin that is due waits while anything covers the game.
    void autoPlayGo();
    /// Running autoplay waits at rest only while spin is disabled or the game is covered: once neither holds,
    /// the decision is taken. Asked on every frame, as spin is enabled in many places and the game uncovered
    /// in more.
    void goOnFromRest();
    /// Whether a stop rule fires now.
    bool autoplayOffCheck() const;
};

} // namespace gw
