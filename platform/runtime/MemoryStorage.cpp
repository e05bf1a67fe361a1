/*
 * Keeps files in a map from names to contents, with flags that make reads or writes fail.
 */
#include "platform/runtime/MemoryStorage.h"

namespace gw {

std::optional<std::string> MemoryStorage::read(std::string_view name) const {
    const auto file = files.find(name);
    if (failReads || file == files.end())
        return std::nullopt;
    return file->second;
}

bool MemoryStorage::write(std::string_view name, std::string_view bytes) {
    if (!failWrites)
        files[std::string(name)] = bytes;
    return !failWrites;
}

bool MemoryStorage::rename(std::string_view from, std::string_view to) {
    const auto file = files.find(from);
    if (failWrites || file == files.end())
        return false;
    // Taken out before the new name is written, so renaming a file to its own name keeps it.
    auto moved = files.extract(file);
    files[std::string(to)] = std::move(moved.mapped());
    return true;
}

} // namespace gw
