#pragma once

#include "ui/components/tabs/ScrollingTextPage.h"

namespace gw {

/// The help page on the wilds, the two bonuses and the double-up.
class Features : public ScrollingTextPage {
protected:
    void onAddetToStage() override;

private:
    void describeWilds();
    void describeLoveBonus();
    void describeVolcanoGames();
    void describeDouble();
};

} // namespace gw
