#include "platform/runtime/EmbeddedFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace gw {
namespace {

TEST(EmbeddedFiles, AreExactlyTheBakedFiles) {
    size_t count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GW_ASSET_DIR)) {
        const std::string path = entry.path().lexically_relative(GW_ASSET_DIR);
        if (!entry.is_regular_file() || path == "manifest.inc")
            continue;
        std::ostringstream baked;
        baked << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        const auto embedded = embeddedFile(path);
        EXPECT_TRUE(baked.str() ==
                    std::string_view(reinterpret_cast<const char*>(embedded.data()), embedded.size()))
            << path;
        ++count;
    }
    EXPECT_GT(count, 0u);
    EXPECT_EQ(embeddedFiles().size(), count);
    EXPECT_TRUE(embeddedFile("no/such.file").empty());
}

/// Kilobytes resident of the mapping that holds the address.
long residentAround(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream maps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(maps, line);) {
        std::uintptr_t from = 0;
        std::uintptr_t to = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx ", &from, &to) == 2)
            inside = from <= at && at < to;
        else if (long kb = 0; inside && std::sscanf(line.c_str(), "Rss: %ld kB", &kb) == 1)
            return kb;
    }
    return -1;
}

TEST(EmbeddedFiles, ForgottenBytesLeaveMemoryAndReadTheSameAndNoOtherBytesAreForgotten) {
    const auto file = embeddedFile("bonus_0.astc.zst");
    ASSERT_GT(file.size(), 1U << 20);
    const std::vector<unsigned char> copy(file.begin(), file.end());
    const long before = residentAround(file.data());
    ASSERT_GT(before, 1024);

    forgetEmbeddedBytes(file);
    // All but its first and last pages, which it may share with the files beside it.
    EXPECT_LE(residentAround(file.data()), before - static_cast<long>(file.size() / 1024) + 8);
    EXPECT_TRUE(std::equal(file.begin(), file.end(), copy.begin(), copy.end()));

    // Anything else would come back as zeros.
    std::vector<unsigned char> held(std::size_t{1} << 20, 0xA5);
    forgetEmbeddedBytes(held);
    EXPECT_TRUE(std::ranges::all_of(held, [](unsigned char byte) { return byte == 0xA5; }));
}

} // namespace
} // namespace gw
