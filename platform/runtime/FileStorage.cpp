/*
 * Keeps files on disk through POSIX calls, so that an interrupted write leaves the old contents or
 * the new, not a mix. `write` fills and syncs a temporary file, renames it over the target and
 * syncs the folder. File errors come back as nullopt or false.
 */
#include "platform/runtime/FileStorage.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace gw {
namespace {

namespace fs = std::filesystem;

// Applies only when opening creates the file; the process's umask can narrow it further.
constexpr mode_t kOwnerOnly = 0600;

/// An open file or folder. When opening failed, so does everything else.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }

    // An empty file gives an empty string, while an error gives nullopt even after some blocks
    // were read. A read interrupted by a signal is tried again.
    std::optional<std::string> readAll() const {
        std::string bytes;
        std::array<char, 4096> block;
        for (;;) {
            const ssize_t count = ::read(fd_, block.data(), block.size());
            if (count == 0)
                return bytes;
            if (count > 0)
                bytes.append(block.data(), count);
            else if (errno != EINTR)
                return std::nullopt;
        }
    }

    bool writeAll(std::string_view bytes) const {
        // A call may take only part of the bytes: if 4,096 of 10,000 are taken, the next turn
        // offers the other 5,904.
        while (!bytes.empty()) {
            const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
            if (count > 0)
                bytes.remove_prefix(count);
            else if (count == 0 || errno != EINTR)
                return false;
        }
        return true;
    }

    /// EINVAL comes from a file system that has no such operation, and so nothing to wait for.
    bool sync() const { return ::fsync(fd_) == 0 || errno == EINVAL; }

private:
    int fd_;
};

bool writeDurably(const fs::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // Synced before the rename, or a power cut could leave the new name on contents that never
    // reached the disk.
    return file.writeAll(bytes) && file.sync();
}

/// A new name only outlasts a power cut once its folder has been synced.
bool renameDurably(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error && Descriptor(to.parent_path(), O_RDONLY | O_DIRECTORY).sync();
}

} // namespace

bool FileStorage::exists(std::string_view name) const {
    std::error_code error;
    // Links are not followed, so a dangling one counts as existing.
    return fs::symlink_status(folder_ / name, error).type() != fs::file_type::not_found;
}

std::optional<std::string> FileStorage::read(std::string_view name) const {
    return Descriptor(folder_ / name, O_RDONLY).readAll();
}

bool FileStorage::write(std::string_view name, std::string_view bytes) {
    const fs::path target = folder_ / name;
    const fs::path temporary = target.string() + ".tmp";
    // This error can be ignored: without the folder, opening the temporary file fails and so does
    // the write.
    std::error_code ignored;
    fs::create_directories(target.parent_path(), ignored);
    if (writeDurably(temporary, bytes) && renameDurably(temporary, target))
        return true;
    fs::remove(temporary, ignored);
    return false;
}

bool FileStorage::rename(std::string_view from, std::string_view to) {
    return renameDurably(folder_ / from, folder_ / to);
}

} // namespace gw
