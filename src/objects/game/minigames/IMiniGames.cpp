#include "objects/game/minigames/IMiniGames.h"

namespace gw {

Ptr<IMiniGames> IMiniGames::create(int /*mngmId*/) {
    return nullptr;
}

} // namespace gw
