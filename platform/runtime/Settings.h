#pragma once

#include <cstdint>
#include <string>

namespace gw {

/// What the app is told about the device it runs on and the services around it.
struct Settings {
    std::string manufacturer = "Desktop";
    int screenWidth = 1280;
    int screenHeight = 720;

    /// Without a trailing slash; empty when there is none.
    std::string contentServer;
    std::uint64_t seed = 0;
    bool debug = false;

    std::string appId = "games.grottowhelm.slot";
    std::string socialAppId;
    std::string billingKey;
    std::string advertUnit;
};

} // namespace gw
