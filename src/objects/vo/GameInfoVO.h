#pragma once

#include <string>

namespace gw {

/// One of the maker's other games. Each address is an http or https one, or else empty.
struct GameInfoVO {
    /// Its identifier in the store.
    std::string id;
    std::string imgLocationURL;
    /// What a press of its tile opens.
    std::string info;
};

} // namespace gw
