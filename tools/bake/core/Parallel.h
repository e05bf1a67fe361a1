// Spreads independent pieces of work over the cores.
#pragma once

#include <cstddef>
#include <functional>

namespace gw::bake {

// The number of threads that parallelFor uses; one for each core unless set.
void setThreadCount(unsigned count);

// Calls `work` with 0 ... count-1. Carries on past failures, then throws them all, one to a line.
void parallelFor(size_t count, const std::function<void(size_t)>& work);

} // namespace gw::bake
