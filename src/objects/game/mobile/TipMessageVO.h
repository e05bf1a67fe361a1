#pragma once

namespace gw {

/// A tip of the loading view, in two lines.
struct TipMessageVO {
    const char* part1;
    const char* part2;
};

} // namespace gw
