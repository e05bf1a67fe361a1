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
    /// The decision. Only while the game is at rest.
    void autoPlayGo();
    /// Whether a stop rule fires now.
    bool autoplayOffCheck() const;
};

} // namespace gw
