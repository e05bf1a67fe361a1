// Replaces the program's operator new with one that counts.
#pragma once

#include <cstddef>

namespace gw::bench {

/// Made by the calling thread so far.
std::size_t allocations();

} // namespace gw::bench
