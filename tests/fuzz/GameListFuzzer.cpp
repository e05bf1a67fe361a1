// Feeds arbitrary bytes to the reader of the list of games. Beyond not crashing: the app itself is never
// listed, and no address gets through that is not an http or https one.
#include "utils/GameList.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <strings.h>

namespace {

constexpr std::string_view kOwnId = "own";

bool isSafe(const std::string& address) {
    const bool web =
        strncasecmp(address.c_str(), "http://", 7) == 0 || strncasecmp(address.c_str(), "https://", 8) == 0;
    const bool oneWord = std::all_of(address.begin(), address.end(), [](unsigned char c) { return c > ' '; });
    return address.empty() || (web && oneWord);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto games = gw::readGameList({reinterpret_cast<const char*>(data), size}, kOwnId))
        for (const gw::GameInfoVO& game : *games)
            if (game.id == kOwnId || !isSafe(game.imgLocationURL) || !isSafe(game.info))
                std::abort();
    return 0;
}
