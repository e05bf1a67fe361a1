/*
 * Turns a game id into a new game; the risk game is handed the controllers that Game holds, the
 * love game takes no arguments.
 */
#include "objects/game/minigames/IMiniGames.h"

#include "Model.h"
#include "objects/game/minigames/lovegame/LoveGame.h"
#include "objects/game/minigames/risk/RiskGame.h"
#include "screens/Game.h"

namespace gw {

Ptr<IMiniGames> IMiniGames::create(int mngmId) {
    if (mngmId == Model::RISK_GAME)
        return make<RiskGame>(Game::mainGameControllers);
    if (mngmId == Model::LOVE_GAME)
        return make<LoveGame>();
    return nullptr;
}

} // namespace gw
