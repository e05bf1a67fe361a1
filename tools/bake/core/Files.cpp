/*
 * Reads and writes files in one piece. Writing goes to a partial file beside the target, which is
 * then renamed over it, and a failure is thrown as an error that names the path.
 */
#include "bake/core/Files.h"

#include "bake/core/BakeError.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <unistd.h>

namespace gw::bake {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Opening a folder as a stream can succeed on Linux, hence the second test.
    if (!in || !fs::is_regular_file(path))
        throw BakeError("cannot open {}", path.string());
    std::string bytes(static_cast<size_t>(in.seekg(0, std::ios::end).tellg()), '\0');
    if (!in.seekg(0).read(bytes.data(), std::ssize(bytes)))
        throw BakeError("cannot read {}", path.string());
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    static std::atomic<int> serial = 0;
    fs::create_directories(fs::absolute(path).parent_path());
    // The process id keeps bakers apart, the serial number threads. Staying in the target's folder
    // keeps the rename within one file system.
    const fs::path partial = fmt::format("{}.{}-{}.part", path.string(), getpid(), serial++);
    std::ofstream out(partial, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so it must come before the test for a write error to show.
    out.close();
    if (!out) {
        fs::remove(partial);
        throw BakeError("cannot write {}", path.string());
    }
    fs::rename(partial, path);
}

bool writeFileIfChanged(const fs::path& path, std::string_view bytes) {
    if (fs::exists(path) && readFile(path) == bytes)
        return false;
    writeFile(path, bytes);
    return true;
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    // Directory iteration has no set order; sorting makes results repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace gw::bake
