/*
 * Runs one game round at a time over a shared spin and wallet. A paid spin takes the stake, stops
 * the reels, and may deal a love bonus or begin volcano games; while those games are active,
 * start() plays their free spins instead, without a new stake. Wins gather in the wallet's pending
 * win, which can be gambled between rounds. A love prize waits apart until registerLoveWin() adds
 * it, and start() calls that itself before moving on.
 */
#include "slotmath/Machine.h"

#include <algorithm>
#include <numeric>

namespace gw::slotmath {
namespace {

constexpr int kSuits = 4;
constexpr int kRedSuits = 2;

std::vector<int> betValues() {
    std::vector<int> values(kMaxBetPerLine);
    std::iota(values.begin(), values.end(), 1);
    return values;
}

} // namespace

Machine::Machine(std::uint64_t seed)
    : random_(seed), lines_({kLineCounts.begin(), kLineCounts.end()}, kLines), betPerLine_(betValues(), 1) {
    showStartPosition();
}

bool Machine::load(std::string_view startData) {
    std::optional<StartData> data = parseStartData(startData);
    if (!data)
        return false;
    feeder_.leaveSpin();
    data_ = std::move(*data);
    loaded_ = true;
    evaluator_ = LineEvaluator(data_);
    wallet_.denomination = Choice(data_.denominations, data_.startDenomination);
    lines_.set(data_.startLines);
    betPerLine_.set(data_.startBet);
    love_.clear();
    volcano_.clear();
    showStartPosition();
    return true;
}

bool Machine::start() {
    // Whatever the caller left uncollected is still the player's.
    registerLoveWin();
    love_.clear();
    feeder_.leaveSpin();
    // A free spin returns before takeWin(), so the pending win keeps growing through the games
    // until the next paid start.
    if (volcano_.isActive()) {
        playFreeSpin();
        return true;
    }
    wallet_.takeWin();
    volcano_.clear();
    if (!loaded_ || !wallet_.covers(totalBet())) {
        showStartPosition();
        return false;
    }
    playPaidSpin();
    return true;
}

void Machine::force(int prizeId) {
    if (const auto outcome = ForcedOutcome::fromPrizeId(prizeId))
        forced_ = outcome;
}

void Machine::registerLoveWin() {
    if (!love_.isUnpaid())
        return;
    love_.markPaid();
    lastPrize_ = love_.result().prize;
    wallet_.addWin(lastPrize_);
}

Credits Machine::volcanoTotal() const {
    if (volcano_.isClosing())
        return closingTotal_;
    return volcano_.isActive() ? wallet_.win() : 0;
}

bool Machine::canGamble() const {
    // The limit follows the bet that was staked, not one chosen since: a stake of 20 credits
    // allows a win of 500 but not 501.
    return wallet_.win() > 0 && wallet_.win() <= kGambleLimit * staked_.total() && !love_.isUnpaid() &&
           !volcano_.isActive();
}

std::optional<int> Machine::gamble(bool onRed) {
    if (!canGamble())
        return std::nullopt;
    const int suit = random_.below(kSuits);
    std::shift_right(gambleHistory_.begin(), gambleHistory_.end(), 1);
    gambleHistory_.front() = suit;
    gambleCount_ = std::min(gambleCount_ + 1, kGambleHistory);
    // Two suits of four are red, so either colour wins half the time. Adding the win to itself
    // doubles it: 40 becomes 80.
    if ((suit < kRedSuits) == onRed)
        wallet_.addWin(wallet_.win());
    else
        wallet_.loseWin();
    return suit;
}

void Machine::showStartPosition() {
    spin_ = {};
    for (int reel = 0; reel < kReels; ++reel)
        spin_.stopAt(reel, data_.baseStrips[reel], data_.startStops[reel]);
    paidSpin_ = false;
    lastPrize_ = 0;
}

void Machine::playPaidSpin() {
    paidSpin_ = true;
    staked_ = chosenBet();
    wallet_.stake(staked_.total());

    if (forced_) {
        forced_->land(spin_, data_, evaluator_, staked_, random_);
    } else {
        for (int reel = 0; reel < kReels; ++reel)
            spin_.stopAt(reel, data_.baseStrips[reel], random_.below(data_.baseStrips[reel].size()));
        evaluator_.evaluate(spin_, staked_);
    }

    if (spin_.showsBothWilds()) {
        if (forced_)
            forced_->deal(love_, data_, staked_.total(), random_);
        else
            love_.deal(data_, staked_.total(), random_);
    }
    if (spin_.volcanoCount() >= kVolcanoesToStart) {
        volcano_.begin(spin_, staked_);
        if (forced_ && forced_->fillsWindow())
            volcano_.forceFullWindow();
    }
    forced_.reset();

    // Comes after the evaluation and the love deal, as it reads the winning lines' substitutes and
    // whether the bonus is won.
    spin_.planNudges(love_.isWon());
    lastPrize_ = spin_.linePay;
    wallet_.addWin(lastPrize_);
}

void Machine::playFreeSpin() {
    paidSpin_ = false;
    volcano_.playSpin(spin_);
    lastPrize_ = spin_.linePay + volcano_.cellPay();
    wallet_.addWin(lastPrize_ + volcano_.mysteryPrize());
    // Stored after each free spin, so the last one leaves the final total, which later gambles do
    // not change.
    closingTotal_ = wallet_.win();
}

} // namespace gw::slotmath
