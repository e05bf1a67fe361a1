#pragma once

#include "math/objects/MathTypes.h"
#include "objects/game/minigames/IMiniGames.h"
#include "objects/game/minigames/risk/CardHolder.h"
#include "objects/vo/GameControlChainsVO.h"
#include "platform/display/Clip.h"
#include "ui/controls/HoverButton.h"

namespace gw {

/// The double-up: the pending win is staked on the colour of a card. The slot maths draws the suit and
/// says whether another turn is allowed; any take win ends the game.
class RiskGame : public IMiniGames {
public:
    explicit RiskGame(const GameControlChainsVO& controllersObj);

    int id() const override;
    void run() override {}
    void stop() override;

protected:
    void onAddetToStage() override;
    void dispose() override;

private:
    enum Choice { kOnBlack, kOnRed };

    void drawOwnButtons();
    void drawCards();
    void drawHistory();
    void moveLight(Point to);

    void offerTurn();
    /// The look and the controls of a turn that waits for the player, or of one that has been played.
    void setChoosing(bool on);
    void choose(Choice choice);
    void addToHistory(const GameCardVO& card);
    void winTurn();
    void loseTurn();
    void setTextMessage(std::string textmsg);
    void showTotalWin() const;

    const GameControlChainsVO& mainControllers;
    /// Its own in the large layout, the bar's in the mobile one.
    Ptr<HoverButton> blButton, rdButton;
    /// Only in the large layout.
    Ptr<Image> light;
    Ptr<Clip> card1, card2;
    Ptr<CardHolder> shuffler_;
    Ptr<TextField> textMessage;
    /// The stake.
    Credits riskMoney;
    Ptr<Node> historySprite;
};

} // namespace gw
