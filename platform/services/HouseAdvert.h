#pragma once

#include "platform/display/Atlas.h"
#include "platform/display/Node.h"
#include "platform/services/AdvertClient.h"

namespace gw {

/// The local advert client: on a phone it shows a banner of our own, whatever the unit.
class HouseAdvert : public AdvertClient {
public:
    /// The atlas of its pictures, which the app may load ahead.
    static constexpr const char* kAtlas = "services";

    /// The banner hangs from the origin of `place`, which the app puts where it covers nothing.
    HouseAdvert(Ptr<Node> place, Atlas pictures) : place_(std::move(place)), pictures_(std::move(pictures)) {}

    bool isSupported() const override;
    void setUnitId(const std::string& /*unit*/) override {}
    void showBanner(Point size, Position position) override;
    void hideBanner() override;
    void dispose() override;

private:
    Ptr<Node> place_;
    Atlas pictures_;
    Ptr<Node> banner_;
};

} // namespace gw
