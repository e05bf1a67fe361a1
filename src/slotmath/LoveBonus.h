// The love bonus of one spin. The boxes of both levels are filled and shuffled, and the player wins the
// first: so the boxes shown as missed are true, and each was exactly as likely as the one won.
#pragma once

#include "slotmath/StartData.h"

#include <span>

namespace gw::slotmath {

struct Box {
    BoxKind kind = BoxKind::Prize;
    Credits prize = 0;
};

class LoveBonus {
public:
    void deal(const StartData& data, Credits totalBet, Random& random);
    void clear() {
        won_ = unpaid_ = false;
        picked_ = 0;
        lastPick_ = -1;
    }

    bool isWon() const { return won_; }
    bool isUnpaid() const { return unpaid_; }
    void markPaid() { unpaid_ = false; }

    /// Empty when the bonus is not won or there is no such level.
    std::span<const Box> boxes(int level) const;
    int lastLevel() const { return boxes_[0][0].kind == BoxKind::NextLevel ? 1 : 0; }
    /// The box that ends the bonus.
    const Box& result() const { return boxes_[lastLevel()][0]; }
    /// 0 when the bonus is not won.
    int levelCount() const { return won_ ? lastLevel() + 1 : 0; }

    // The player's picks, level by level. They are only kept: the box won is the first whatever is
    // picked, so a pick decides nothing and pays nothing.
    /// False, and nothing kept, for a box that the next level to pick does not have.
    bool pick(int box);
    bool isPicked(int level) const { return level >= 0 && level < picked_; }
    bool allPicked() const { return won_ && picked_ == levelCount(); }
    /// -1 before the first pick.
    int lastPick() const { return lastPick_; }

private:
    std::array<std::array<Box, kBoxesOnLevel[0]>, kBoxesOnLevel.size()> boxes_{};
    bool won_ = false;
    bool unpaid_ = false;
    int picked_ = 0;
    int lastPick_ = -1;
};

} // namespace gw::slotmath
