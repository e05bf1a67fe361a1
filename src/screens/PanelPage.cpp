#include "screens/PanelPage.h"

#include "AssetsMobileBase.h"
#include "platform/display/Image.h"
#include "utils/FlashVarsData.h"

namespace gw {
namespace {
constexpr double kTitleTopMobile = 12;
constexpr double kTitleTopLarge = 36;
} // namespace

Ptr<Node> PanelPage::addTitle(std::string_view picture) {
    const double scale = FlashVarsData::scaleYState;
    const double top = FlashVarsData::isMobileUI() ? kTitleTopMobile : kTitleTopLarge;
    const auto title = addAt<Image>({FlashVarsData::stagewidth / 2, top * scale}, shellPicture(picture));
    title->name = picture;
    title->pivotX = title->texture.width / 2;
    title->setScale(scale);
    return title;
}

} // namespace gw
