#pragma once

#include "platform/runtime/Storage.h"

#include <map>

namespace gw {

/// Files in memory, which can be made to fail.
class MemoryStorage : public Storage {
public:
    std::map<std::string, std::string, std::less<>> files;
    bool failReads = false;
    /// Renaming fails too.
    bool failWrites = false;

    bool exists(std::string_view name) const override { return files.contains(name); }
    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    bool rename(std::string_view from, std::string_view to) override;
    std::string path(std::string_view name) const override { return "memory/" + std::string(name); }
};

} // namespace gw
