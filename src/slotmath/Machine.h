// The slot machine behind the game: it takes the bets, decides the spins and holds the money.
// Each reel stops at one unbiased draw; nothing depends on the balance or on earlier results.
#pragma once

#include "slotmath/Feeder.h"
#include "slotmath/ForcedOutcome.h"
#include "slotmath/VolcanoGames.h"
#include "slotmath/Wallet.h"

namespace gw::slotmath {

class Machine {
public:
    /// Wins of up to this many total bets may be gambled.
    static constexpr int kGambleLimit = 25;
    /// How many of the double-up's latest draws are kept.
    static constexpr int kGambleHistory = 9;

    explicit Machine(std::uint64_t seed);
    // Its parts refer to each other.
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    /// False for bad start data, which changes nothing.
    bool load(std::string_view startData);
    bool isLoaded() const { return loaded_; }
    const StartData& data() const { return data_; }

    /// Plays the next free spin if one is due, and otherwise a paid spin. False, with the reels on their
    /// start position and nothing won, when there is no start data or the money does not cover the bet.
    bool start();
    /// Orders the outcome of the next paid spin. An id that is not in use is ignored.
    void force(int prizeId);
    /// Moves the spin's love prize into the pending win, once.
    void registerLoveWin();
    /// Records the player's pick on the love bonus's next level; it pays nothing.
    bool pickLoveBox(int box) { return love_.pick(box); }
    /// Ends volcano games that have closed; it pays nothing.
    bool finishVolcanoGames() { return volcano_.finish(); }

    const Spin& spin() const { return spin_; }
    ReelSet longSpins() const { return paidSpin_ ? spin_.suspenseReels() : 0; }
    Feeder& feeder() { return feeder_; }
    const LoveBonus& love() const { return love_; }
    const VolcanoGames& volcano() const { return volcano_; }
    /// What the last event added to the pending win, leaving out a volcano mystery prize.
    Credits lastPrize() const { return lastPrize_; }
    /// The pending win during the volcano games; afterwards, what it was at their end.
    Credits volcanoTotal() const;

    Wallet& wallet() { return wallet_; }
    /// Everything the player holds from the moment a spin is dealt: a love prize counts before it is added.
    Hundredths heldMoney() const { return wallet_.heldMoney(love_.isUnpaid() ? love_.result().prize : 0); }
    Choice& lines() { return lines_; }
    Choice& betPerLine() { return betPerLine_; }
    /// The volcano games keep the bet of the spin that won them.
    Credits totalBet() const { return (volcano_.isActive() ? staked_ : chosenBet()).total(); }

    bool canGamble() const;
    /// Doubles or loses the pending win, and returns the suit drawn: 0 and 1 are red, 2 and 3 black.
    std::optional<int> gamble(bool onRed);
    /// The suits drawn by the latest gambles, newest first.
    std::span<const int> gambleHistory() const { return std::span(gambleHistory_).first(gambleCount_); }

private:
    Bet chosenBet() const { return {lines_.value(), betPerLine_.value()}; }
    void showStartPosition();
    void playPaidSpin();
    void playFreeSpin();

    Random random_;
    StartData data_;
    bool loaded_ = false;
    LineEvaluator evaluator_;

    Wallet wallet_;
    Choice lines_;
    Choice betPerLine_;
    Bet staked_;

    Spin spin_;
    bool paidSpin_ = false;
    Feeder feeder_{spin_};
    LoveBonus love_;
    VolcanoGames volcano_{data_, evaluator_, random_};
    std::optional<ForcedOutcome> forced_;
    Credits lastPrize_ = 0;
    Credits closingTotal_ = 0;
    std::array<int, kGambleHistory> gambleHistory_{};
    int gambleCount_ = 0;
};

} // namespace gw::slotmath
