#pragma once

#include "objects/game/minigames/risk/CardImage.h"
#include "sounds/SoundLoop.h"

namespace gw {

/// The double-up's open card: it shuffles through random cards until it is stopped on the drawn one.
class CardHolder : public Node {
public:
    /// The sound of the shuffle.
    LoopPtr cardLoop;

    void update(double dt);
    void drawCard(const GameCardVO& cd);
    const GameCardVO& card() const { return cardImg->thisData; }

    void play();
    void stop();

protected:
    void onAddetToStage() override;

private:
    void drawRandomCard();

    /// Seconds since the last new card.
    double redrawCardCounter = 0;
    Ptr<CardImage> cardImg;
    bool isPlay = true;
    GameCardVO previusCard;
};

} // namespace gw
