/*
 * Stores results as compressed files named by the digest of their key. A fetch looks for the file,
 * and runs the slow work and writes its result when nothing usable is found.
 */
#include "bake/core/Cache.h"

#include "bake/core/Bytes.h"

#include <cstdlib>

namespace gw::bake {
namespace {

constexpr int kCompressionLevel = 1;

} // namespace

Cache Cache::forSource(const fs::path& source) {
    if (const char* folder = std::getenv("GW_BAKE_CACHE"); folder && *folder)
        return Cache(folder);
    const fs::path inProject = "build/bake-cache";
    // Climbs from the source to the nearest folder called assets: /p/assets/fonts/a.svg gives
    // /p/build/bake-cache. The root has no relative path, which ends the climb.
    for (fs::path folder = fs::weakly_canonical(fs::absolute(source)); folder.has_relative_path();
         folder = folder.parent_path())
        if (folder.filename() == "assets")
            return Cache(folder.parent_path() / inProject);
    // Outside any assets folder, the path is relative to the working directory.
    return Cache(inProject);
}

std::optional<std::string> Cache::find(std::string_view key) const {
    const fs::path path = pathOf(key);
    return fs::exists(path) ? decompress(readFile(path)) : std::nullopt;
}

void Cache::store(std::string_view key, std::string_view bytes) const {
    writeFile(pathOf(key), compress(bytes, kCompressionLevel));
}

std::string Cache::fetch(std::string_view key, const std::function<std::string()>& make) const {
    if (auto bytes = find(key))
        return std::move(*bytes);
    std::string bytes = make();
    store(key, bytes);
    return bytes;
}

fs::path Cache::pathOf(std::string_view key) const {
    // Two digits name a subfolder, which spreads entries over at most 256 folders.
    const std::string name = digest(key);
    return folder_ / name.substr(0, 2) / name.substr(2);
}

} // namespace gw::bake
