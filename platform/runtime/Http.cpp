/*
 * Decides whether an address may be loaded or opened, from its text alone.
 */
#include "platform/runtime/Http.h"

#include <algorithm>
#include <cctype>

namespace gw {

bool isWebAddress(std::string_view url) {
    constexpr std::string_view kSeparator = "://";
    const std::size_t schemeEnd = url.find(kSeparator);
    if (schemeEnd == std::string_view::npos)
        return false;

    // Schemes ignore case, so a lowered copy is compared and "HTTPS" passes too.
    std::string scheme(url.substr(0, schemeEnd));
    for (char& letter : scheme)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const std::string_view rest = url.substr(schemeEnd + kSeparator.size());
    // A slash, `?` or `#` straight after the separator would mean that the host is empty.
    const bool hasHost = !rest.empty() && rest.find_first_of("/?#") != 0;
    // A blank or a control character could make a browser's launcher see two arguments.
    const bool oneWord =
        std::none_of(rest.begin(), rest.end(), [](unsigned char c) { return c == ' ' || std::iscntrl(c); });
    return (scheme == "http" || scheme == "https") && hasHost && oneWord;
}

} // namespace gw
