/*
 * Draws the prizes for both levels, then hands out the boxes and keeps the player's picks; deal()
 * comes first, as nothing can be read or picked until the bonus is won.
 */
#include "slotmath/LoveBonus.h"

namespace gw::slotmath {

void LoveBonus::deal(const StartData& data, Credits totalBet, Random& random) {
    clear();
    won_ = unpaid_ = true;
    for (std::size_t level = 0; level < boxes_.size(); ++level) {
        auto& boxes = boxes_[level];
        for (int index = 0; index < kBoxesOnLevel[level]; ++index) {
            const BoxRule& rule = data.loveBoxes[level][index];
            const int multiple = rule.kind == BoxKind::NextLevel ? 0 : rule.multiples.draw(random);
            boxes[index] = {rule.kind, multiple * totalBet};
            // Swapping each new box with a random place up to its own makes every order equally
            // likely.
            std::swap(boxes[index], boxes[random.below(index + 1)]);
        }
    }
}

bool LoveBonus::pick(int box) {
    if (!won_ || picked_ >= levelCount() || box < 0 || box >= kBoxesOnLevel[picked_])
        return false;
    lastPick_ = box;
    ++picked_;
    return true;
}

std::span<const Box> LoveBonus::boxes(int level) const {
    if (!won_ || level < 0 || level >= std::ssize(boxes_))
        return {};
    return std::span(boxes_[level]).first(kBoxesOnLevel[level]);
}

} // namespace gw::slotmath
