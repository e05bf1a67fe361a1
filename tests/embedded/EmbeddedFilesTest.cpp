/*
 * Walks the asset directory on disk and compares each regular file byte for byte with its embedded
 * copy; the matching totals then rule out embedded extras.
 */
#include "platform/runtime/EmbeddedFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace gw {
namespace {

TEST(EmbeddedFiles, AreExactlyTheBakedFiles) {
    size_t count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GW_ASSET_DIR)) {
        const std::string path = entry.path().lexically_relative(GW_ASSET_DIR);
        // The manifest is neither compared nor counted, so embedding it would upset the total.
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
    // An empty directory would skip the loop and prove nothing.
    EXPECT_GT(count, 0u);
    EXPECT_EQ(embeddedFiles().size(), count);
    EXPECT_TRUE(embeddedFile("no/such.file").empty());
}

} // namespace
} // namespace gw
