/*
 * Animates an amount into the meters in one of two forms, chosen by the method that starts the
 * count. A big-win count climbs by a step per frame whose size depends on the level reached; a
 * base count works through the decimal places from the ones upwards. update() drives both, and
 * finish() is the common end for a full run and for fastCollect(). currentValue outlives a count,
 * so takeWin() has to be called before a new win is counted from 0.
 */
#include "collect/CollectUtil.h"

#include "ModelBase.h"
#include "ui/BigWinHolder.h"
#include "ui/UIControllerBase.h"

namespace gw {
namespace {

/// How long each speed band takes, by the level of the amount.
constexpr std::array<std::array<int, 5>, 5> collectStepsTimes{
    {{1, 1, 1, 1, 1}, {1, 3, 1, 1, 1}, {1, 2, 3, 1, 1}, {1, 2, 2, 3, 3}, {1, 1, 2, 3, 5}}};
constexpr Credits kFramesPerFactor = 120;
constexpr int kTopLevel = 4;

constexpr double kDigitStepSeconds = 0.07;
constexpr Seconds kAfterFastBigWin = 1s;
constexpr Seconds kAfterFastDigits = 0.2s;

} // namespace

void CollectUtil::collectMoneyBigWin(Credits moneyValue, WinCommit updateDataFunction,
                                     Callback afterFastCollect, Callback afterCollect, bool animateBigWin,
                                     bool isBigWinLevel4Show) {
    const MainGameObject& game = mainControllers.modelBase->mainGameObject;
    UIControllerBase& ui = *mainControllers.uiController;

    collectType = BWIN_COLLECT;
    IsBigWinAnimate = animateBigWin;
    ui.globalBigWin->showBigWinState = isBigWinLevel4Show;
    ui.globalBigWin->is4LevelAnimate = false;
    ui.globalBigWin->isReturnedToZero = false;

    // Goes on from what has been counted: with 300 on the meter, a prize of 200 counts from 300 to
    // 500.
    totalValue = moneyValue + currentValue;
    valueCommitFunction = std::move(updateDataFunction);
    afterCollectFunctionFastCollect = std::move(afterFastCollect);
    afterCollectFunction = std::move(afterCollect);

    // The prize alone picks the row of factors, while the bands themselves are passed by the
    // running total.
    const auto& factors = collectStepsTimes[game.bigWinLevel(moneyValue)];
    for (int band = 0; band <= kTopLevel; ++band) {
        const Credits threshold =
            MainGameObject::bigWinLevels[std::min(band, kTopLevel - 1)] * game.selectedBet;
        // The last band has no threshold of its own and borrows the one before. A span of 3600
        // with a factor of 3 gives 3600 / 360 = 10 a frame. Short spans would divide to 0 and the
        // count would never end, hence the minimum of 1.
        const Credits span = band == kTopLevel ? threshold : std::min(threshold, totalValue);
        collectSteps[band] = std::max<Credits>(1, span / (factors[band] * kFramesPerFactor));
    }

    // A count that is heading for the BIG WIN show cannot be stopped before the show has begun.
    if (game.bigWinLevel(totalValue) < kTopLevel || !isBigWinLevel4Show)
        ui.setStopButtonVisible(true);
    activate = true;
}

void CollectUtil::collectMoneyBase(Credits moneyValue, DigitCommit updateDataFunction,
                                   Callback afterFastCollect, Callback afterCollect, bool inWin,
                                   Credits winVal, Credits creditVal) {
    collectType = BASE_COLLECT;
    mainControllers.uiController->globalBigWin->isReturnedToZero = false;

    currentValue = 0;
    totalValue = allCollectMoney = moneyValue;
    digitCommit_ = std::move(updateDataFunction);
    afterCollectFunctionFastCollect = std::move(afterFastCollect);
    afterCollectFunction = std::move(afterCollect);
    collectInWin = inWin;
    // Outside a win the amount moves across: 120 with a credit of 1000 ends as a win of 0 and a
    // credit of 1120.
    winValue = inWin ? winVal : moneyValue;
    creditValue = creditVal;

    moved_ = stepCollectMoney = stepSize = 0;
    nulledLevelFlag = false;
    stepper = 0;
    // With nothing to count no place is prepared; the next update() then finishes, so the end
    // callback still comes, though not from within this call.
    if (allCollectMoney > 0)
        preparePlace();
    activate = true;
}

void CollectUtil::update(double dt) {
    if (!activate)
        return;
    // One branch runs per frame, so preparing a place takes a frame of its own. finish() does its
    // work inside the last condition even when there is no callback to call.
    if (collectType == BWIN_COLLECT && currentValue < totalValue)
        stepBigWin();
    else if (collectType == BASE_COLLECT && stepCollectMoney > 0)
        stepDigits(dt);
    else if (collectType == BASE_COLLECT && allCollectMoney > 0)
        preparePlace();
    else if (const Callback done = finish(false))
        done();
}

void CollectUtil::stepBigWin() {
    if (IsBigWinAnimate)
        mainControllers.uiController->globalBigWin->updateWinIndicator(currentValue);
    const int band = mainControllers.modelBase->mainGameObject.bigWinLevel(currentValue);
    // The minimum keeps the last step from passing the total.
    currentValue = std::min(totalValue, currentValue + collectSteps[band]);
    valueCommitFunction(currentValue);
}

// Takes the next higher place. For 105 the ones give 5 steps of 1, the tens hold a zero and roll 9
// steps of 10, and the hundreds give 1 step of 100. A zero's roll is not taken from the amount, so
// something is left and a further place is sure to follow.
void CollectUtil::preparePlace() {
    stepSize = stepSize == 0 ? 1 : stepSize * 10;
    const Credits digit = allCollectMoney / stepSize % 10;
    nulledLevelFlag = digit == 0;
    stepCollectMoney = (nulledLevelFlag ? 9 : digit) * stepSize;
    allCollectMoney -= digit * stepSize;
}

void CollectUtil::stepDigits(double dt) {
    stepper += dt;
    if (stepper < kDigitStepSeconds)
        return;
    // Time beyond the step is dropped, so a slow frame still makes one step and no digit is
    // skipped.
    stepper = 0;

    moveDigits(stepSize);
    stepCollectMoney -= stepSize;
    digitCommit_(winValue, creditValue);
    // The next place's first step carries a rolled zero round, so this is never shown on its own.
    if (stepCollectMoney == 0 && nulledLevelFlag)
        moveDigits(-9 * stepSize);
}

void CollectUtil::moveDigits(Credits amount) {
    moved_ += amount;
    winValue += collectInWin ? amount : -amount;
    if (!collectInWin)
        creditValue += amount;
}

void CollectUtil::fastCollect() {
    if (!activate)
        return;
    // finish() shows the final values at once; the delay holds back the callback alone. It also
    // clears activate, so a second call in the meantime does nothing.
    const Seconds delay = collectType == BWIN_COLLECT ? kAfterFastBigWin : kAfterFastDigits;
    if (Callback done = finish(true))
        after(delay, std::move(done));
}

Callback CollectUtil::finish(bool fast) {
    activate = false;
    // Both callbacks leave the members before anything is called, and the one not due is dropped.
    // The caller runs the due one after the count has ended, so it can start a new count without
    // having it cleared here.
    Callback normalEnd = std::exchange(afterCollectFunction, {});
    Callback fastEnd = std::exchange(afterCollectFunctionFastCollect, {});

    if (collectType == BWIN_COLLECT) {
        if (IsBigWinAnimate) {
            BigWinHolder& meter = *mainControllers.uiController->globalBigWin;
            if (fast)
                meter.updateWinIndicator(totalValue);
            meter.collectComplite();
        }
        currentValue = totalValue;
        std::exchange(valueCommitFunction, {})(totalValue);
    } else {
        // Moves what the steps have not: 105 stopped at 35, three steps into the tens, still has
        // 70 to go.
        moveDigits(totalValue - moved_);
        currentValue += totalValue;
        std::exchange(digitCommit_, {})(winValue, creditValue);
    }
    return fast ? fastEnd : normalEnd;
}

void CollectUtil::regetUpdateFunctionBigWin(WinCommit updateDataFunction) {
    // Without a running big-win count the new function is dropped, so it cannot linger into a
    // later one.
    if (activate && collectType == BWIN_COLLECT)
        valueCommitFunction = std::move(updateDataFunction);
}

} // namespace gw
