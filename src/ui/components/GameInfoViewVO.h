#pragma once

#include "objects/vo/GameInfoVO.h"
#include "platform/display/Node.h"
#include "platform/display/Texture.h"

namespace gw {

/// A tile of the more-games list: a game's icon at its own size, which opens the game's link if it has one.
class GameInfoViewVO : public Node {
public:
    /// The room that the list gives each tile; the listed games' icons are made to this size.
    static constexpr Point kSize{256, 230};

    GameInfoViewVO(GameInfoVO game, Texture icon) : game_(std::move(game)), icon_(std::move(icon)) {}

protected:
    void onAddetToStage() override;

private:
    void onBtnPress() const;

    GameInfoVO game_;
    Texture icon_;
};

} // namespace gw
