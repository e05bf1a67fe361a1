// The volcano games: free spins on the bonus strips, with every volcano held until the closing spin.
// There each volcano either substitutes in a winning line or pays a prize of its own.
#pragma once

#include "slotmath/LineEvaluator.h"

namespace gw::slotmath {

class VolcanoGames {
public:
    VolcanoGames(const StartData& data, const LineEvaluator& evaluator, Random& random)
        : data_(data), evaluator_(evaluator), random_(random) {}

    void clear() { phase_ = Phase::Idle; }
    /// Holds the volcanoes of the triggering spin and draws a number of free spins for each.
    void begin(const Spin& trigger, Bet bet);
    /// For the debug menu: the longest games, in which every spin lands volcanoes until the window is full.
    void forceFullWindow();
    /// Replaces `spin` by the next free spin.
    void playSpin(Spin& spin);

    /// Ends games that have closed, once their result has been shown. Their wins went into the pending
    /// win spin by spin, so nothing is left to pay. False, and nothing changes, before the closing spin.
    bool finish();

    bool isStarted() const { return phase_ == Phase::Won; }
    bool isActive() const { return phase_ == Phase::Won || phase_ == Phase::Playing; }
    bool isClosing() const { return phase_ == Phase::Closing; }

    /// One count for each triggering volcano; the first is played.
    std::span<const int> offeredSpins() const;
    int totalSpins() const { return phase_ == Phase::Idle ? 0 : offers_[0]; }
    /// The free spins played so far, the current one included.
    int spinsPlayed() const { return phase_ == Phase::Idle ? 0 : spinsPlayed_; }
    /// Every free spin is played at the bet of the spin that won the games.
    Credits betPerSpin() const { return phase_ == Phase::Idle ? 0 : bet_.total(); }
    /// The held cells: as the current free spin found them with `before`, else as it left them.
    PerReel<RowSet> held(bool before) const {
        return phase_ == Phase::Idle ? PerReel<RowSet>{} : before ? heldBefore_ : held_;
    }

    // These are zero except on the closing spin.
    CellPrizes cellPrizes() const { return isClosing() ? cellPrizes_ : CellPrizes{}; }
    Credits cellPay() const { return isClosing() ? cellPay_ : 0; }
    Credits mysteryPrize() const { return isClosing() ? mysteryPrize_ : 0; }

private:
    enum class Phase { Idle, Won, Playing, Closing };

    void spinReel(Spin& spin, int reel, bool lastSpin);
    void close(Spin& spin, bool fullWindow);
    void payCells(const Spin& spin);

    const StartData& data_;
    const LineEvaluator& evaluator_;
    Random& random_;

    Phase phase_ = Phase::Idle;
    Bet bet_;
    PerReel<int> offers_{};
    int offerCount_ = 0;
    int spinsPlayed_ = 0;
    PerReel<RowSet> held_{};
    PerReel<RowSet> heldBefore_{};
    bool forced_ = false;
    CellPrizes cellPrizes_{};
    Credits cellPay_ = 0;
    Credits mysteryPrize_ = 0;
};

} // namespace gw::slotmath
