// One app exists to a process, so each run gets a process of its own. That also makes a crash or a
// sanitizer's report the violation of one seed.
#pragma once

#include "soak/Tally.h"

#include <functional>

namespace gw::soak {

/// Plays the seeds from `firstSeed` on, `jobs` at a time, and prints each violation as it comes in.
Tally playInWorkers(std::uint64_t firstSeed, int runs, unsigned jobs,
                    const std::function<Tally(std::uint64_t seed)>& play);

/// A worker that has not called this for a minute of its core's time is in an endless loop, and is ended.
void showSignOfLife();

} // namespace gw::soak
