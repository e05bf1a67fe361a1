// The app's private files in a folder on disk, which is made when first needed.
#pragma once

#include "platform/runtime/Storage.h"

#include <filesystem>

namespace gw {

class FileStorage : public Storage {
public:
    explicit FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Also true when the disk will not tell, so that nobody takes such a file for missing and replaces it.
    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name) const override;
    /// The bytes go to a temporary file, which takes the file's place once they are safely on the disk.
    bool write(std::string_view name, std::string_view bytes) override;
    bool rename(std::string_view from, std::string_view to) override;
    std::string path(std::string_view name) const override { return (folder_ / name).string(); }

private:
    std::filesystem::path folder_;
};

} // namespace gw
