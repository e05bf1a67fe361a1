#pragma once

#include "objects/vo/GameInfoVO.h"
#include "platform/display/Node.h"
#include "platform/display/Texture.h"

namespace gw {

/// A tile of the more-games list: a game's icon, which opens the game's link if it has one.
class GameInfoViewVO : public Node {
public:
    /// An icon of any size is fitted into this.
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
