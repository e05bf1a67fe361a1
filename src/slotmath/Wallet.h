// The money and the pending win. Money is kept in hundredths, so a change of denomination loses nothing.
#pragma once

#include "slotmath/Choice.h"
#include "slotmath/Types.h"

namespace gw::slotmath {

class Wallet {
public:
    /// Far beyond any play, and still exact as a double.
    static constexpr Hundredths kMostMoney = Hundredths{1} << 53;

    Choice denomination{{100}, 100};

    Hundredths money() const { return money_; }
    void setMoney(Hundredths money) { money_ = std::clamp<Hundredths>(money, 0, kMostMoney); }
    Credits credit() const { return money_ / denomination.value(); }
    bool covers(Credits bet) const { return money_ >= bet * denomination.value(); }

    /// The money must cover the bet, and no win may be pending.
    void stake(Credits bet) {
        stakedDenomination_ = denomination.value();
        money_ -= bet * stakedDenomination_;
    }

    Credits win() const { return win_; }
    /// The money with the pending win, and with credits won but not yet added to it, at the coin value they
    /// were won at: what taking them would leave.
    Hundredths heldMoney(Credits notYetAdded = 0) const {
        return std::min(money_ + (win_ + notYetAdded) * stakedDenomination_, kMostMoney);
    }
    void addWin(Credits amount) { win_ += amount; }
    void loseWin() { win_ = 0; }

    /// A win is paid in the coins that were staked. Otherwise free spins won at 0.01 could be cashed at 1.
    void takeWin() {
        setMoney(money_ + win_ * stakedDenomination_);
        win_ = 0;
    }

private:
    Hundredths money_ = 0;
    Credits win_ = 0;
    int stakedDenomination_ = 0;
};

} // namespace gw::slotmath
