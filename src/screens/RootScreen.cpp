#include "screens/RootScreen.h"

#include "utils/FlashVarsData.h"

#include <algorithm>

namespace gw {
namespace {
constexpr double kPanelWidth = 1920;
}

RootScreen::RootScreen()
    : fullWidth(
          std::max(static_cast<int>(kPanelWidth * FlashVarsData::scaleYState), FlashVarsData::stagewidth)) {}

void RootScreen::loadScreen(int type) {
    currentType = type;
}

} // namespace gw
