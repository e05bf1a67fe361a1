// Bakes the drawings in the folders below assets/art into <atlas>.astc.zst and <atlas>.xml.
#pragma once

#include "bake/Job.h"
#include "bake/core/Cache.h"

namespace gw::bake {

// One job for each atlas. `cache` must outlive the jobs.
std::vector<Job> atlasJobs(const fs::path& folder, const Cache& cache);

} // namespace gw::bake
