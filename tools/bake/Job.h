// A unit of baking: some sources in, some files out. Its outputs are cached under its key, so it
// runs only when the key is new. Jobs and their steps run on many threads at once.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace gw::bake {

// The bytes of baked files, by their paths below the output folder.
using Outputs = std::map<std::string, std::string>;

struct Job {
    // Named in front of an error from `make`.
    std::string source;
    // All that the outputs depend on: their names, the sources' content and a version of the code.
    std::string key;
    std::function<Outputs()> make;
    // Optional: slow work for `make`, in pieces that can run side by side. All are done before it.
    std::vector<std::function<void()>> steps;
};

} // namespace gw::bake
