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
    /// Made up: the sandbox store verifies nothing.
    std::string billingKey =
        "pU3KGCUwux1tEyze1iN7LtkeP3IfyxlxF0SU1kk8nVw0YL4xIB5p/tqg7ui5mX9cfCmZ/a/lkyU81lSvTfrXFCegrrP+6SMviv"
        "IhH57kkcWxC+y1Vjv8Hm+TQn7LyP4pVeXNjkbcjtS3wnZNKlpNdncG+F2GkAJK1r2jQBvpyMvMyTX2zR9hImrhUziuGjQATTO6"
        "DSRqwEyBsbryPjv57vX3nytJNK+H9VILablLDZguhbtVtnKocmN6zXRm/LYODo/xhGOw5LK6KXA0dPBkrGj3APWwKz3GZvRb3q"
        "osyu3NK1FXQQ5N7krys09DCgc0R95jbA6AbJV7poTWQx+16tdCTQnhXQJMWEjyPR+m9zYdf2GNFTLnDiDipmaN5/R+hGflRtU+";
    std::string advertUnit = "grottowhelm-launcher-banner";
};

} // namespace gw
