#pragma once

#include "math/objects/SBonusPrize.h"
#include "platform/display/TextField.h"

namespace gw {

/// What lay in one box of the love bonus. All but the prize won are grey.
class LovePrizeVO : public Node {
public:
    static constexpr int WLB_PRIZE = SBonusPrize::WLB_PRIZE;
    static constexpr int WLB_NEXT_LEVEL = SBonusPrize::WLB_NEXT_LEVEL;
    static constexpr int WLB_MISTERY_PRIZE = SBonusPrize::WLB_MISTERY_PRIZE;

    LovePrizeVO(int tp, Credits pr, int lv, bool selected);

    const int type;
    const Credits price;
    const int level;
    const bool isReal;

    /// Leaps out of its box, and shows its text when it has landed.
    void jump();
    void hideText();

protected:
    void onAddetToStage() override;

private:
    void animateText();

    /// The mystery prize has none.
    Ptr<TextField> text_;
};

} // namespace gw
