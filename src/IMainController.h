#pragma once

#include "objects/vo/SymbolDataVO.h"
#include "objects/vo/WinMessageVO.h"

namespace gw {

/// How a win moves into the credit.
enum class Take {
    AtOnce,
    /// Digit by digit, as when the player presses take win.
    Counted,
};

/// The game controller as the other parts see it.
class IMainController {
public:
    virtual ~IMainController() = default;

    /// No spin, presentation, bonus or double-up is running: the player may spin or change the bet.
    virtual bool isAtRest() const = 0;

    virtual void loadMiniGame(int mngmId) = 0;
    virtual void unloadMiniGame() = 0;
    virtual void addMessage(std::string_view str) = 0;
    virtual void addMessageAdv(const WinMessageVO& obj) = 0;

    /// A free spin of the volcano games; else a paid one, if the game is at rest and the bet is covered.
    virtual void startReelsSpin() = 0;
    /// The stop button. It shortens the count-up or the first pass over the lines, never the reels.
    virtual void stopReelsSpin() = 0;
    virtual void endWinlineShows() = 0;
    /// The last reel has come to rest.
    virtual void spinStop() = 0;
    /// Asks for the next step of the stop: nudges, then wilds, then the win lines.
    virtual void runNextStopOperation(Seconds delay = 1s) = 0;
    /// One half of the spin-end join has ended.
    virtual void CollectAndWinlineShowEnd() = 0;
    virtual void fastHideLines() = 0;
    virtual void takeWin(Take how = Take::AtOnce, bool hideLines = true) = 0;
    /// Null for an id that the symbol table lacks.
    virtual const SymbolDataVO* getSumbolDataById(int id) const = 0;
    virtual void firstWinLineShowRoundOver() = 0;
    virtual void playRisk() = 0;
    virtual void crossFadeToNewReels() = 0;
    virtual void startFreeGames() = 0;
};

} // namespace gw
