// The baked assets, which are part of the executable. A path is relative to the baker's output
// folder, as in "fonts/Gold.xml". The bytes stay valid for the whole run.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace gw {

// Empty if there is no such file.
std::span<const unsigned char> embeddedFile(std::string_view path);

// Every path, in alphabetical order.
std::vector<std::string_view> embeddedFiles();

} // namespace gw
