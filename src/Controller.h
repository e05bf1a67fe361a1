#pragma once

#include "IMainController.h"
#include "Model.h"
#include "platform/display/Image.h"
#include "sounds/SoundLoop.h"

namespace gw {

class MathController;
class UIController;
class VulcanController;

/// Runs the game: the spin cycle (Controller.cpp), and what follows a win: take win, the double-up and
/// the bonus games (ControllerWins.cpp).
class Controller : public IMainController, public Singleton<Controller>, public Owner {
public:
    Controller();

    bool isAtRest() const override { return phase_ == Phase::Rest; }

    void addMessage(std::string_view str) override;
    void addMessageAdv(const WinMessageVO& obj) override;
    const SymbolDataVO* getSumbolDataById(int id) const override;

    void startReelsSpin() override;
    void stopReelsSpin() override;
    void spinStop() override;
    /// Pulses the visible volcanoes of a reel that is stopping.
    void showFreeSymbolinReel(int reelId);
    void runNextStopOperation(Seconds delay = 1s) override;
    void endWinlineShows() override;
    void fastHideLines() override;

    void CollectAndWinlineShowEnd() override;
    void firstWinLineShowRoundOver() override;
    // The count-up's callbacks for a spin's win: each step, its normal end, and its end when cut short.
    void collectFunctionUpdateBigWin(Credits win);
    void normalCollectEnd();
    void lastCollectSpinActivate();

    void takeWin(Take how = Take::AtOnce, bool hideLines = true) override;
    /// A step of a digit count.
    void collectFunctionUpdate(Credits win, Credits cred);

    void playRisk() override;
    void loadMiniGame(int mngmId) override;
    /// Also sees to what follows a love bonus: the volcano games, autoplay or rest.
    void unloadMiniGame() override;
    /// Fades out the two figures of the love bonus's intro.
    void hideLoveImages();

    void crossFadeToNewReels() override;
    void startFreeGames() override;
    /// A bonus is over: the game comes to rest, and autoplay, if it is on, takes its next decision.
    void endBonus();

private:
    enum class Phase { Rest, Spin, Bonus, DoubleUp };

    static UIController& ui();
    void comeToRest();

    /// Begins on what the spin just begun leads to, while it plays.
    void loadBonusAtlasesAhead();
    void orderNudges();
    void showHints();
    void endHint();
    void StopOperationBufferStep();
    void presentWinLines();
    void checkAfterWinLineBonuses();
    void prepareForBonus();

    void afterTakeWinChangeWinPanels();
    void leaveDoubleUp();
    void leaveVolcanoResults();
    void standWinOnMeter();
    void goToLoveGame();
    void afterLoveGame();
    void checkAfterLoveGame();

    Model& model;
    MathController& mathematica;
    VulcanController& vulkanogame;
    Phase phase_ = Phase::Rest;
    /// The one pending step of the stop.
    Job to;
    bool unloading_ = false;
    Ptr<Image> girl, man;
};

} // namespace gw
