#pragma once

#include "objects/game/minigames/IMiniGames.h"
#include "objects/game/minigames/lovegame/LoveBoxes.h"
#include "platform/display/Clip.h"
#include "platform/display/ParticleEmitter.h"

namespace gw {

/// The wild love bonus: the man breaks the picked box for the girl, on up to two levels (LoveGame.cpp), and
/// one of three endings counts the prize (LoveGameEndings.cpp). It is all show: the slot maths has decided
/// the prize, whichever box is picked, and already holds it in the pending win.
class LoveGame : public IMiniGames {
public:
    /// The win meter's value when the bonus came on stage.
    Credits initMoney = 0;

    int id() const override;
    void run() override;
    void stop() override {}

protected:
    void onAddetToStage() override;

private:
    enum class Ending { Money, Mystery };

    void showBonusWord();
    void drawGameArea();
    /// An animation above the reel frame, in place of a standing figure.
    Ptr<Clip> animate(Node& figure, std::string_view frames);

    void dealLevel();
    void pick(int ckId);
    void stepTo(double manX, Callback arrived);
    void strike();
    void standAgain();
    void nextLevelOrDie();
    void animateNextLevel();
    static void flyText(Node& text, Point to, double scale);

    void gotMoney();
    void starBusyGot();
    void sendKiss();
    /// A copy of the prize's amount, which soon flies to the centre.
    Ptr<TextField> liftAmount(Point shift);
    void announcePrize() const;
    void gotMisteryPrize();
    void showMisterMoney();
    /// The mystery prize's count was cut short, or has ended by itself.
    void fastCollectMaxPrize();
    void ShowEndScreenProxy();
    void collectBonus(Callback afterFastCollect = {}, Callback afterCollect = {});

    void showWonMoney();
    void ShowEndScreen(Ending ending);
    void unloadBonusGame();

    /// The mystery prize's count was cut short.
    bool maxPrixeSkipped = false;
    int currentLevel = 0;
    /// Keeps each level's boxes under the man.
    Ptr<Node> levelLayer_;
    Ptr<LoveBoxes> boxes_;
    /// The prize won, on either level.
    Ptr<LovePrizeVO> selectedPrizeL1;
    Ptr<Image> man, girl;
    /// The man's hit, and his part in the ending.
    Ptr<Clip> manMC, manMCfin;
    Ptr<TextField> MisteryMoneyTXT;
    Ptr<ParticleEmitter> ps;
};

} // namespace gw
