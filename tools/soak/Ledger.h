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

    /// The app was ended. A win that had not been taken went with it.
    void restart();
    void openGame();

    void paidSpin(const Module& module);
    void freeSpin(const Module& module);
    void lovePrize(Credits prize) { win_ += prize; }
    void gamble(bool won) { win_ = won ? 2 * win_ : 0; }
    void takeWin();
    void grant(int coins);

    void checkGame(const Module& module) const;
    void checkSave(const SaveMobileGame& save) const;

    static constexpr int kStartCoins = 1500;

private:
    static constexpr Hundredths kCoin = 100;

    void add(Hundredths amount) { (phone_ ? saved_ : desktopMoney_) += amount; }

    bool phone_;
    Hundredths saved_ = kStartCoins * kCoin;
    Hundredths desktopMoney_ = 0;
    Credits win_ = 0;
    /// The coin value of the last paid spin.
    int stakedCoin_ = 0;
};

} // namespace gw::soak
