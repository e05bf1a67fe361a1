#pragma once

#include "math/objects/MathTypes.h"
#include "objects/vo/GameControlChainsVO.h"
#include "platform/display/Owner.h"
#include "utils/Singleton.h"

#include <array>

namespace gw {

/// Counts an amount into a meter. It only animates: the money is final before it starts, and the callers
/// write the counted values into the game record. Callers that may go away wrap theirs in Owner::guard.
///
/// Starting a count replaces one that runs, whose callbacks then never come.
class CollectUtil : public Singleton<CollectUtil>, public Owner {
public:
    explicit CollectUtil(const GameControlChainsVO& controllersObj) : mainControllers(controllersObj) {}
    /// Null before the game screen has made it.
    static CollectUtil* getInstance() { return exists() ? &Singleton::getInstance() : nullptr; }

    using WinCommit = std::function<void(Credits win)>;
    using DigitCommit = std::function<void(Credits win, Credits credit)>;

    /// A count runs.
    bool activate = false;

    /// Counts a prize on top of what this spin or bonus has counted so far, a step a frame, in speed
    /// bands tied to the big-win levels. Either end callback may be empty.
    void collectMoneyBigWin(Credits moneyValue, WinCommit updateDataFunction, Callback afterFastCollect,
                            Callback afterCollect, bool animateBigWin = true, bool isBigWinLevel4Show = true);
    /// Counts one decimal place at a time, like an odometer: into the win, or from the win into the credit.
    void collectMoneyBase(Credits moneyValue, DigitCommit updateDataFunction, Callback afterFastCollect,
                          Callback afterCollect, bool inWin = true, Credits winVal = 0,
                          Credits creditVal = 0);

    void update(double dt);
    /// Ends a running count at once; its fast end callback follows a little later.
    void fastCollect();
    /// Sends the steps of a running big-win count elsewhere. A digit count is left alone.
    void regetUpdateFunctionBigWin(WinCommit updateDataFunction);
    /// The win has been taken: the next count starts from 0.
    void takeWin() { currentValue = 0; }

private:
    enum Form { BASE_COLLECT, BWIN_COLLECT };

    void stepBigWin();
    void stepDigits(double dt);
    void preparePlace();
    void moveDigits(Credits amount);
    /// Shows the final values and stops; hands back the end callback that is due.
    Callback finish(bool fast);

    const GameControlChainsVO& mainControllers;
    Form collectType = BASE_COLLECT;
    Credits totalValue = 0;
    /// The running total, which lives on from count to count.
    Credits currentValue = 0;
    Callback afterCollectFunction, afterCollectFunctionFastCollect;

    WinCommit valueCommitFunction;
    /// The step in each speed band.
    std::array<Credits, 5> collectSteps{};
    bool IsBigWinAnimate = false;

    DigitCommit digitCommit_;
    bool collectInWin = true;
    Credits winValue = 0, creditValue = 0;
    /// How much of the amount the two meters show as moved.
    Credits moved_ = 0;
    /// What has not been given to a place yet, and what is left at this place.
    Credits allCollectMoney = 0, stepCollectMoney = 0;
    /// The value of the place being counted; 0 before the first.
    Credits stepSize = 0;
    /// The place holds a zero, which rolls through 1 to 9.
    bool nulledLevelFlag = false;
    double stepper = 0;
};

} // namespace gw
