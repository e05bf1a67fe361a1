// Keeps the results of slow work on disk, under a hash of all that they depend on. Entries never
// change once written, so any number of bakers and checkouts may share one folder.
#pragma once

#include "bake/core/Files.h"

#include <functional>
#include <optional>

namespace gw::bake {

class Cache {
public:
    explicit Cache(fs::path folder) : folder_(std::move(folder)) {}

    // $GW_BAKE_CACHE, or else build/bake-cache in the project that `source` belongs to.
    static Cache forSource(const fs::path& source);

    // A damaged entry counts as missing.
    std::optional<std::string> find(std::string_view key) const;
    void store(std::string_view key, std::string_view bytes) const;

    // The entry for `key`, made and stored first if there is none.
    std::string fetch(std::string_view key, const std::function<std::string()>& make) const;

private:
    fs::path pathOf(std::string_view key) const;

    fs::path folder_;
};

} // namespace gw::bake
