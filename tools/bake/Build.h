// The whole bake: lists the jobs for a folder of sources, runs those whose outputs are not in the
// cache, and makes the output folder hold exactly their files.
#pragma once

#include "bake/core/Cache.h"

namespace gw::bake {

// Returns the paths of the baked files that it had to write. On an error, `output` is left as it was.
std::vector<std::string> bakeAssets(const fs::path& assets, const fs::path& output, const Cache& cache);

} // namespace gw::bake
