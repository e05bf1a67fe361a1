#pragma once

#include <chrono>
#include <cstdint>

namespace gw {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;

/// A moment on the wall clock: milliseconds since the Unix epoch.
using UnixMillis = std::int64_t;

/// The game always advances by this much, whatever the display's rate.
inline constexpr Seconds kStep{1.0 / 60};

} // namespace gw
