#pragma once

#include "math/objects/MathTypes.h"
#include "objects/vo/GameCardVO.h"
#include "objects/vo/WinLineBaseVO.h"

namespace gw {

/// The slot maths as the rest of the game sees it. Money is in currency units unless said otherwise.
class IMathController {
public:
    virtual ~IMathController() = default;

    virtual void setMoney(double mn, bool checkBetAvailable = true) = 0;
    virtual void addMoney(double mn, bool checkBetAvailable = true) = 0;
    /// The bet check. It enables the spin button only while the game is at rest.
    virtual void onMoneyAddetHandler() = 0;
    /// Copies the module's state into the game record; all but the win.
    virtual void updateGameObject() = 0;

    virtual ExtendedMatrix getExtendedMatrix(bool pre = false) const = 0;
    /// Decides the next spin, takes its bet and prepares the reels' feed.
    virtual void nextReelInit() = 0;
    virtual int getSymbolRemain(int reelId) const = 0;
    virtual int getNextSymbol(int reelId) = 0;
    /// Also lists the wilds that are to expand in the model.
    virtual std::vector<Ptr<WinLineBaseVO>> getWinlinesList() = 0;

    virtual Credits credit_GetWin() const = 0;
    virtual double credit_GetMoney() const = 0;
    virtual void credit_NextDenom() = 0;
    virtual void credit_PrewDenom() = 0;
    virtual void credit_TakeWin() = 0;
    /// On a phone, saves the money together with every credit that the maths holds for the player, the win on
    /// show included, without taking it: the app may be ended at any moment after this.
    virtual void saveHeldMoney() = 0;

    virtual void bet_SetLines(int val) = 0;
    virtual void bet_SetBets(int val) = 0;
    /// In hundredths.
    virtual void bet_SetDenominate(int val) = 0;
    virtual void bet_NextLines() = 0;
    virtual void bet_PrevLines() = 0;
    virtual void bet_NextBets() = 0;
    virtual void bet_PrevBets() = 0;
    virtual Credits bet_GetTotalBet() const = 0;
    virtual bool isBetAvailaible() const = 0;

    virtual bool risk_isActive() const = 0;
    /// A card of the suit, with a face value that is only for show.
    virtual GameCardVO getRiskCard(int su) = 0;
    /// Gambles on a colour (0 black, 1 red) and returns the suit drawn. A lost win is saved as lost at once.
    virtual int getRiskResult(int black = 0) = 0;

    virtual std::vector<int> getLinesList() const = 0;
    virtual std::vector<int> getBetsList() const = 0;
    virtual std::vector<double> getDenominationsList() const = 0;
};

} // namespace gw
