#pragma once

#include "soak/Journal.h"

#include <array>

namespace gw::soak {

/// Finds leaks, by counting nodes, pending calls, loops and textures whenever the game has gone quiet.
///
/// Single counts differ, with the dragonfly or the message on show, and some things are made on first use
/// and then kept. So it is the lowest count of several that is compared, and only repeated rises are a leak.
class Growth {
public:
    explicit Growth(const Journal& journal) : journal_(journal) {}

    void sample(Stage& stage);

private:
    struct Measure {
        const char* name;
        int risesLeft;
        std::size_t lowest = SIZE_MAX;
        std::optional<std::size_t> record;
    };

    const Journal& journal_;
    /// The shell has the most to make late: the store's tiles, the share picture, each scroller's thumb.
    std::array<Measure, 5> measures_{{{"nodes of the game screen and off the stage", 3},
                                      {"nodes of the shell", 16},
                                      {"pending calls", 5},
                                      {"textures", 5},
                                      {"sound loops", 3}}};
    int samples_ = 0;
};

} // namespace gw::soak
