// Bakes each score below assets/sounds into an Ogg Vorbis file, and lists their lengths in sounds/index.xml.
#pragma once

#include "bake/Job.h"
#include "bake/core/Files.h"

namespace gw::bake {

std::vector<Job> soundJobs(const fs::path& folder);

} // namespace gw::bake
