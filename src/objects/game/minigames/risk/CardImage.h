#pragma once

#include "objects/vo/GameCardVO.h"
#include "platform/display/Node.h"
#include "platform/display/Texture.h"

namespace gw {

/// The printing on a playing card, composed from pips, indices and court pictures, so that the atlas need
/// not hold 52 cards. Its origin is the card's top-left corner.
class CardImage : public Node {
public:
    explicit CardImage(GameCardVO cd) : thisData(std::move(cd)) {}

    static constexpr int CARD_WIDTH = 170;
    static constexpr int CARD_HEIGHT = 256;

    const GameCardVO thisData;

    /// The suit as the atlas names it.
    static std::string suitName(int suit);

protected:
    void onAddetToStage() override;

private:
    void drawPips(int value, const Texture& pip);
    void put(const Texture& piece, Point at, double scale = 1, bool turned = false);
    /// Upright at the point, and turned at its opposite.
    void putPair(const Texture& piece, Point at, double scale = 1);
};

} // namespace gw
