#pragma once

#include "soak/Journal.h"

#include <array>

namespace gw::soak {

/// Finds leaks, by counting nodes, pending calls, loops and textures whenever the game has gone quiet.
///
/// Single counts differ, with the dragonfly or the message on show, and a few views are built on first use
/// and then kept. So it is the lowest count of several that is compared, and only repeated rises are a leak.
class Growth {
public:
    explicit Growth(const Journal& journal) : journal_(journal) {}

    void sample(const Stage& stage);

private:
    struct Measure {
        const char* name;
        std::size_t lowest = SIZE_MAX;
        std::size_t record = 0;
        int rises = 0;
    };

    const Journal& journal_;
    std::array<Measure, 4> measures_{{{"live nodes"}, {"pending calls"}, {"textures"}, {"sound loops"}}};
    int samples_ = 0;
};

} // namespace gw::soak
