/*
 * Places the title and the dark band by design sizes times scaleYState, with separate offsets for
 * the mobile and the large layout.
 */
#include "screens/PanelPage.h"

#include "AssetsMobileBase.h"
#include "platform/display/Image.h"
#include "ui/components/tabs/TabBarLayerBase.h"
#include "utils/FlashVarsData.h"

namespace gw {
namespace {
constexpr double kTitleTopMobile = 12;
constexpr double kTitleTopLarge = 36;
constexpr double kBandRiseLarge = 22;
} // namespace

Ptr<Node> PanelPage::addTitle(Node& parent, std::string_view picture) {
    const double scale = FlashVarsData::scaleYState;
    const double top = FlashVarsData::isMobileUI() ? kTitleTopMobile : kTitleTopLarge;
    const auto title =
        parent.addAt<Image>({FlashVarsData::stagewidth / 2, top * scale}, shellPicture(picture));
    title->name = picture;
    title->pivotX = title->texture.width / 2;
    title->setScale(scale);
    return title;
}

Ptr<Quad> PanelPage::addBand(Node& parent, double opacity) {
    const double height = TabBarLayerBase::layerHeight * FlashVarsData::scaleYState;
    // Centred and then raised, by 22 design units in the large layout and by nothing in the mobile
    // one. What is to lie on the band must be raised by bandRise() too, as RootScreen does with
    // its pages.
    return parent.addAt<Quad>({0, (FlashVarsData::stageheight - height) / 2 - bandRise()},
                              FlashVarsData::stagewidth, height, kBlack, opacity);
}

double PanelPage::bandRise() {
    return FlashVarsData::isMobileUI() ? 0 : kBandRiseLarge * FlashVarsData::scaleYState;
}

} // namespace gw
