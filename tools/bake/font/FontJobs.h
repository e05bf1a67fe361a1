// Bakes each assets/fonts/<style>.svg into fonts/<style>.astc.zst and fonts/<style>.xml.
#pragma once

#include "bake/Job.h"
#include "bake/core/Cache.h"

namespace gw::bake {

// One job for each style. `cache` must outlive the jobs.
std::vector<Job> fontJobs(const fs::path& folder, const Cache& cache);

} // namespace gw::bake
