/*
 * Works out what the game's balance, pending win and save file should hold from the events it is
 * told of. Wins stay in credits until they are taken, and become money at the coin value of the
 * spin that won them. The checks compare these books with the game and the save.
 */
#include "soak/Ledger.h"

#include "soak/Violation.h"

#include <cmath>

namespace gw::soak {
namespace {

constexpr int kDesktopCoins = 3500;

Credits sumOfLines(const slotmath::Spin& spin) {
    Credits sum = 0;
    for (const slotmath::WinLine& line : spin.lines())
        sum += line.pay;
    return sum;
}

} // namespace

void Ledger::restart() {
    win_ = loveToAdd_ = 0;
    saved_ = filed_;
}

void Ledger::putAway() {
    // Only the filed amount includes the win, as the player may come back with it still pending.
    // With 150000 saved and 25 credits at coin value 2, 150050 is filed.
    if (phone_)
        filed_ = saved_ + (win_ + loveToAdd_) * stakedCoin_;
}

void Ledger::gamble(bool won) {
    win_ = won ? 2 * win_ : 0;
    // A lost win is written at once, so that it cannot come back from the file.
    if (!won)
        moneyWritten();
}

void Ledger::openGame() {
    desktopMoney_ = kDesktopCoins * kCoin;
}

void Ledger::paidSpin(const Module& module) {
    // Has to come before stakedCoin_ changes, or the old win would be paid at the new coin value.
    // The win may also help to cover this bet.
    takeWin();
    require(covers(module), "a spin started that the money, {}, does not cover", money());
    stakedCoin_ = module.coin();
    add(-module.bet().total() * stakedCoin_);
    moneyWritten();
    win_ = sumOfLines(module->spin());
}

void Ledger::freeSpin(const Module& module) {
    // Without the wins of the games so far, which stay pending until they end.
    moneyWritten();
    win_ += sumOfLines(module->spin()) + module->volcano().mysteryPrize();
    for (const auto& row : module->volcano().cellPrizes())
        for (const Credits prize : row)
            win_ += prize;
}

void Ledger::takeWin() {
    add(std::exchange(win_, 0) * stakedCoin_);
    moneyWritten();
}

void Ledger::grant(int coins) {
    saved_ += coins * kCoin;
    // Added to the filed amount rather than copied from saved_, which would drop a win filed with
    // it.
    filed_ += coins * kCoin;
    desktopMoney_ += coins * kCoin;
}

void Ledger::checkGame(const Module& module) const {
    const slotmath::Wallet& wallet = module.wallet();
    require(wallet.money() == money() && money() >= 0, "the game holds {} hundredths, the ledger {}",
            wallet.money(), money());
    require(wallet.win() == win_, "the pending win is {}, by the ledger {}", wallet.win(), win_);
    const slotmath::LoveBonus& love = module->love();
    const Credits loveToAdd = love.isUnpaid() ? love.result().prize : 0;
    require(loveToAdd == loveToAdd_, "the love prize still to add is {}, by the ledger {}", loveToAdd,
            loveToAdd_);
}

void Ledger::checkSave(const SaveMobileGame& save) const {
    require(std::llround(save.currentMoney * kCoin) == filed_,
            "the save holds {} coins, the ledger {} hundredths", save.currentMoney, filed_);
}

} // namespace gw::soak
