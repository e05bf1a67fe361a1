// Builds AMF3 by hand for the tests, so that the reader is not only checked against its own writer.
#pragma once

#include <initializer_list>
#include <string>

namespace gw::test {

inline std::string bytes(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}

/// A text of up to 63 bytes, without a marker, as member names are written.
inline std::string name(const std::string& text) {
    return static_cast<char>(text.size() * 2 + 1) + text;
}

inline std::string dynamicObject(const std::string& members) {
    return bytes({0x0A, 0x0B, 0x01}) + members + bytes({0x01});
}

} // namespace gw::test
