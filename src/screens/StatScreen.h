#pragma once

#include "screens/PanelPage.h"

namespace gw {

class StatsItemProgressIR;
class StatsMainProgress;

/// The side panel's statistics page: the player's rank above the six medals.
class StatScreen : public PanelPage {
public:
    /// Shows the counts as they are now.
    void recreateAchievements();

protected:
    void onAddetToStage() override;

private:
    Ptr<StatsMainProgress> stmp;
    std::vector<Ptr<StatsItemProgressIR>> activeMedals;
};

} // namespace gw
