#pragma once

#include "filestorage/SaveMobileGame.h"
#include "soak/Module.h"

namespace gw::soak {

/// Books of its own: the start money, less bets, plus wins at the coin value they were won at, plus grants.
/// It is told what happened, and never takes a balance from the game. All money is in hundredths.
class Ledger {
public:
    /// A phone plays with the saved money; a desktop gets new money at every start.
    explicit Ledger(bool phone) : phone_(phone) {}

    Hundredths money() const { return phone_ ? saved_ : desktopMoney_; }
    Credits pendingWin() const { return win_; }
    bool covers(const Module& module) const { return money() >= module.bet().total() * module.coin(); }

    /// The app was ended: it starts again with the money in the file, and a win that was not in it is gone.
    void restart();
    /// The app was put away, or the player chose to leave: a phone saves the money with the pending win.
    void putAway();
    void openGame();

    void paidSpin(const Module& module);
    void freeSpin(const Module& module);
    /// A love prize is the player's from the spin that deals it, before the game adds it to the pending win.
    void lovePrizeDealt(Credits prize) { loveToAdd_ = prize; }
    void lovePrizeAdded() { win_ += std::exchange(loveToAdd_, 0); }
    void gamble(bool won);
    void takeWin();
    void grant(int coins);

    void checkGame(const Module& module) const;
    void checkSave(const SaveMobileGame& save) const;

    static constexpr int kStartCoins = 1500;

private:
    static constexpr Hundredths kCoin = 100;

    void add(Hundredths amount) { (phone_ ? saved_ : desktopMoney_) += amount; }
    /// A phone writes its money at each spin start, free spins too, and at each take win.
    void moneyWritten() {
        if (phone_)
            filed_ = saved_;
    }

    bool phone_;
    Hundredths saved_ = kStartCoins * kCoin;
    Hundredths desktopMoney_ = 0;
    /// What the save file should hold: the saved money, and on a phone any win saved with it.
    Hundredths filed_ = saved_;
    Credits win_ = 0;
    Credits loveToAdd_ = 0;
    /// The coin value of the last paid spin.
    int stakedCoin_ = 0;
};

} // namespace gw::soak
