#pragma once

#include "platform/display/Signal.h"
#include "platform/runtime/Geometry.h"

#include <string>

namespace gw {

/// Shows an advert banner above the app.
class AdvertClient {
public:
    static constexpr Point kStandardBanner{320, 50};
    enum class Position { TopCentre = 2 };

    virtual ~AdvertClient() = default;

    Signal<> bannerReceived;
    Signal<> bannerDismissed;

    virtual bool isSupported() const = 0;
    virtual void setUnitId(const std::string& unit) = 0;
    virtual void showBanner(Point size, Position position) = 0;
    virtual void hideBanner() = 0;
    /// The client is not used again.
    virtual void dispose() = 0;
};

} // namespace gw
