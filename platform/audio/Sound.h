#pragma once

#include "platform/runtime/Time.h"

#include <string>

namespace gw {

/// An embedded sound. An empty one is silent and has no length.
struct Sound {
    /// The embedded file, as "sounds/base/spin_m.ogg".
    std::string path;
    Seconds length{};
};

} // namespace gw
