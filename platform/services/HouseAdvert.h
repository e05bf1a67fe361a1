#pragma once

#include "platform/display/Node.h"
#include "platform/services/AdvertClient.h"

namespace gw {

/// The local advert client: on a phone it shows a banner of our own, whatever the unit.
class HouseAdvert : public AdvertClient {
public:
    /// The banner hangs from the origin of `place`, which the app puts where it covers nothing.
    explicit HouseAdvert(Ptr<Node> place) : place_(std::move(place)) {}

    bool isSupported() const override;
    void setUnitId(const std::string& /*unit*/) override {}
    void showBanner(Point size, Position position) override;
    void hideBanner() override;
    void dispose() override;

private:
    Ptr<Node> place_;
    Ptr<Node> banner_;
};

} // namespace gw
