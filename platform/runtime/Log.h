#pragma once

#include <functional>
#include <string_view>

namespace gw {

/// Writes a line to the debug log, which the player never sees.
void trace(std::string_view line);

/// Sends the debug log elsewhere; an empty function sends it back to standard error.
void setLogSink(std::function<void(std::string_view)> sink);

} // namespace gw
