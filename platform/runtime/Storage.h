#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gw {

/// The app's private files, read and written whole. A name may lie in a folder ("outbox/a.png").
class Storage {
public:
    virtual ~Storage() = default;

    virtual bool exists(std::string_view name) const = 0;
    /// Nothing if the file is missing or cannot be read.
    virtual std::optional<std::string> read(std::string_view name) const = 0;
    /// All or nothing: whatever happens, the file holds either its old bytes or the new ones.
    [[nodiscard]] virtual bool write(std::string_view name, std::string_view bytes) = 0;
    [[nodiscard]] virtual bool rename(std::string_view from, std::string_view to) = 0;
    /// Where the file is, for the log and for the player.
    virtual std::string path(std::string_view name) const = 0;
};

} // namespace gw
