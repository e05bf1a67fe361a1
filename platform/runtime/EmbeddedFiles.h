// The baked assets, which are part of the executable. A path is relative to the baker's output
// folder, as in "fonts/Gold.xml". The bytes stay valid for the whole run.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace gw {

// Empty if there is no such file.
std::span<const unsigned char> embeddedFile(std::string_view path);

// Gives back to the system the memory pages that lie wholly within these embedded bytes: they are read
// again from the executable if they are wanted once more. For what is unpacked once and then kept unpacked.
// Bytes that are not embedded are left alone.
void forgetEmbeddedBytes(std::span<const unsigned char> bytes);

// Every path, in alphabetical order.
std::vector<std::string_view> embeddedFiles();

} // namespace gw
