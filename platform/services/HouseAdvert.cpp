/*
 * Draws an advert banner as an image under a given node: showBanner() replaces the old one and
 * reports it once it has slid in, and hideBanner() removes it.
 */
#include "platform/services/HouseAdvert.h"

#include "platform/display/Atlas.h"
#include "platform/display/Image.h"
#include "platform/runtime/Runtime.h"

namespace gw {
namespace {
constexpr Seconds kSlideIn = 0.3s;
}

bool HouseAdvert::isSupported() const {
    const std::string& maker = Runtime::current().settings().manufacturer;
    return maker.find("Android") != std::string::npos || maker.find("iOS") != std::string::npos;
}

void HouseAdvert::showBanner(Point size, Position /*position*/) {
    discard(banner_);
    const Texture picture = pictures_.getTexture("banner");
    // Centred on the origin and wholly above it: a 320 by 50 banner starts at (-160, -50) and
    // slides down to y = 0.
    banner_ = place_->addAt<Image>({-size.x / 2, -size.y}, picture);
    banner_->name = "banner";
    banner_->scaleX = size.x / picture.width;
    banner_->scaleY = size.y / picture.height;
    banner_->tween(kSlideIn, Ease::OutBack).y(0).then([this] { bannerReceived(); });
}

void HouseAdvert::hideBanner() {
    if (!banner_)
        return;
    discard(banner_);
    bannerDismissed();
}

void HouseAdvert::dispose() {
    discard(place_);
}

} // namespace gw
