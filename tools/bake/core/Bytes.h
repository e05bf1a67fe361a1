// Hashing, compression and bundling of byte strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw::bake {

// 64 hexadecimal digits of SHA-256.
std::string digest(std::string_view bytes);

// One zstd frame, which records its unpacked size and a checksum.
std::string compress(std::string_view bytes, int level);

// Nothing if the frame is damaged.
std::optional<std::string> decompress(std::string_view frame);

// Several byte strings as one, and back.
std::string bundle(const std::vector<std::string_view>& parts);
std::vector<std::string_view> unbundle(std::string_view bytes);

} // namespace gw::bake
