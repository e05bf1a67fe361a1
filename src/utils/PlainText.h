// Reading the texts that servers and stores send.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace gw {

inline constexpr std::string_view kWhitespace = " \t\r\n\f\v";

inline std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
}

/// Nothing unless the whole text is a decimal number from `least` to `most`.
inline std::optional<double> numberWithin(std::string_view text, double least, double most) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    if (read.ec == std::errc() && read.ptr == end && value >= least && value <= most)
        return value;
    return std::nullopt;
}

} // namespace gw
