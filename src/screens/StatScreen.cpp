#include "screens/StatScreen.h"

#include "achieve/AchievementsController.h"
#include "ui/UIController.h"
#include "ui/components/StatsItemProgressIR.h"
#include "ui/components/StatsMainProgress.h"
#include "utils/FlashVarsData.h"

namespace gw {
namespace {

constexpr double kColumnWidth = 1024;
constexpr Point kHeaderAt{40, 90};
constexpr Point kTilesAt{20, 240};
constexpr Point kTileStep{340, 200};
constexpr int kTileRows = 2, kTilesInRow = 3;

} // namespace

void StatScreen::onAddetToStage() {
    const double scale = FlashVarsData::scaleYState;
    addTitle(*this, "statistics_big_title");

    // In the corner of the screen, also where the pages are raised.
    const auto shareBtn = addChild(UIButton::fromShell("shareL"));
    shareBtn->setScale(scale);
    shareBtn->moveTo({FlashVarsData::stagewidth - shareBtn->width(), fromStage({}).y});
    shareBtn->triggered.connect(*this, [] { UIController::getInstance().shareGo(); });

    // The column lies alike on the panel's dark band in both layouts, and shrinks to fit a narrow screen.
    const auto column = addAt(FlashVarsData::screen().center());
    column->pivotX = kColumnWidth / 2;
    column->pivotY = FlashVarsData::scaleWideHeight / 2.0;
    column->setScale(std::min(scale, FlashVarsData::stagewidth / kColumnWidth));

    stmp = column->addAt<StatsMainProgress>(kHeaderAt);
    for (int row = 0; row < kTileRows; ++row)
        for (int place = 0; place < kTilesInRow; ++place)
            activeMedals.push_back(column->addAt<StatsItemProgressIR>(
                kTilesAt + Point{place * kTileStep.x, row * kTileStep.y},
                AchievementsController::getInstance().getAchieveItemAt(activeMedals.size())));
}

void StatScreen::recreateAchievements() {
    stmp->redrawProgress();
    for (const auto& tile : activeMedals)
        tile->updateIR();
}

} // namespace gw
