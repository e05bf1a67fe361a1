#pragma once

#include "platform/audio/Sound.h"

#include <string_view>

namespace gw {

// For a name outside the catalogue: an empty sound, and "missing sound <name>" in the log.

/// The sounds of the machine itself: counting, reel stops, the double-up.
struct SoundAssetsBase {
    static const Sound& getSound(std::string_view name);
};

/// The sounds of the stone age.
struct SoundAssets {
    static const Sound& getSound(std::string_view name);
};

} // namespace gw
