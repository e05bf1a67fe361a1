#pragma once

#include "objects/vo/GameInfoVO.h"
#include "platform/display/Node.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Http.h"

namespace gw {

/// The maker's other games, as tiles. The list and its icons are asked for once in a run, whatever comes of
/// it.
class MoreGames : public Node {
public:
    /// Shows the tiles, behind the spinner until they have loaded.
    void update();
    /// Releases the tiles; the list and the icons stay.
    void clean();

protected:
    void onAddetToStage() override;

private:
    void completeHandler(const HttpResult& answer);
    void loadImages();
    void imgIsLoaded(const HttpResult& answer);
    void createItems();

    Ptr<Node> imgsCont;
    bool asked_ = false;
    std::vector<GameInfoVO> gamesList;
    /// Of the first so many games: they load in turn, and a failure ends the loading.
    std::vector<Texture> gamesIcons;
};

} // namespace gw
