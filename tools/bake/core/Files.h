// Whole-file reading and writing. Bytes travel through the baker as std::string.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gw::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path);

// Makes the folders on the way. A reader sees the old file or the new one, never a part of it.
void writeFile(const fs::path& path, std::string_view bytes);

// Leaves a file that already holds these bytes untouched. Returns whether it wrote.
bool writeFileIfChanged(const fs::path& path, std::string_view bytes);

// The files below `folder`, sorted; only those with `extension` (".svg") if one is given.
std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension = {});

} // namespace gw::bake
