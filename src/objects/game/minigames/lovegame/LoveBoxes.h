#pragma once

#include "objects/game/minigames/lovegame/LovePrizeVO.h"
#include "ui/controls/HoverButton.h"

namespace gw {

/// One level of the love bonus: its boxes drop in, wait for the pick, and break open on their prizes.
class LoveBoxes : public Node {
public:
    explicit LoveBoxes(int level) : level_(level) {}

    /// Sent once, with the box's index.
    Signal<int> picked;

    /// Whether the man has to step nearer to reach the box.
    bool isFar(int box) const;
    /// Hides a prize behind each box. The first record is the one won, so it goes to the picked box.
    Ptr<LovePrizeVO> createPrizes(int ckId, const std::vector<SBonusPrize>& prizes);
    /// Opens the picked box, and a little later the others.
    void hitOnBox();

    const std::vector<Ptr<LovePrizeVO>>& prizes() const { return prizesList; }

protected:
    void onAddetToStage() override;

private:
    void createBox(Point slot, Seconds delay, bool last);
    void LastBoxDown();
    void blinkPrompt();
    void clickOnBox(int box);
    void open(std::size_t box);

    int level_;
    Ptr<Node> prizesContainer, boxGlowContainer, boxContainer;
    std::vector<Ptr<HoverButton>> boxesList;
    std::vector<Ptr<LovePrizeVO>> prizesList;
    /// The prompt, and its next blink.
    Ptr<TextField> boxText;
    Job dc;
};

} // namespace gw
