/*
 * Exercises file storage in a temporary folder of its own, including writes cut short by the
 * system. Those run in a child process, since the file size limit they set cannot simply be lifted
 * again; the parent then inspects what the child left on disk.
 */
#include "platform/runtime/FileStorage.h"

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

namespace gw {
namespace {

namespace fs = std::filesystem;

class FileStorageTest : public testing::Test {
protected:
    ~FileStorageTest() override { fs::remove_all(folder); }

    /// Writes more than the process may: the system stops it half way, with a signal and an error.
    bool writeTooMuch(void (*onSignal)(int)) {
        // Soft and hard limit are both 1000 bytes, so 2000 bytes cannot fit. Crossing the limit
        // raises SIGXFSZ; if that is ignored, the write call fails with an error instead.
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, onSignal);
        return storage.write("save", std::string(2000, 'x'));
    }

    // The process id keeps simultaneous runs apart. This must be declared before storage, which is
    // initialised from it.
    const fs::path folder = fs::temp_directory_path() / ("gw-storage-" + std::to_string(getpid()));
    FileStorage storage{folder};
};

TEST_F(FileStorageTest, WritesReadsAndRenamesInFoldersThatItMakes) {
    EXPECT_FALSE(storage.exists("outbox/a"));
    EXPECT_FALSE(storage.read("outbox/a"));
    EXPECT_FALSE(storage.rename("outbox/a", "b"));

    const std::string large = std::string(10'000, '\0') + "end";
    // Going from 10,003 bytes to 5 to none shows that no tail of older content survives, and that
    // an empty file reads as empty rather than as missing.
    for (const std::string& content : {large, std::string("short"), std::string()}) {
        EXPECT_TRUE(storage.write("outbox/a", content));
        EXPECT_EQ(storage.read("outbox/a"), content);
    }
    EXPECT_TRUE(storage.rename("outbox/a", "b"));
    EXPECT_TRUE(storage.exists("b"));
    EXPECT_TRUE(fs::is_empty(folder / "outbox"));

    // A folder stands in for a file that is there but cannot be read or replaced.
    EXPECT_TRUE(storage.exists("outbox"));
    EXPECT_FALSE(storage.read("outbox"));
    EXPECT_FALSE(storage.write("outbox", "x"));
}

TEST_F(FileStorageTest, AWriteThatFailsOrIsKilledHalfWayLeavesTheOldBytes) {
    ASSERT_TRUE(storage.write("save", "old"));

    // _exit skips destructors, so the child does not delete the folder that the parent still
    // needs. Code 0 means that write reported failure.
    EXPECT_EXIT(_exit(writeTooMuch(SIG_IGN) ? 1 : 0), testing::ExitedWithCode(0), "");
    EXPECT_EQ(storage.read("save"), "old");
    EXPECT_FALSE(storage.exists("save.tmp"));

    // SIGKILL leaves the process no chance to clean up, so only the old content is checked here.
    // The later write must succeed whatever was left behind.
    EXPECT_EXIT(writeTooMuch([](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(storage.read("save"), "old");

    EXPECT_TRUE(storage.write("save", "new"));
    EXPECT_EQ(storage.read("save"), "new");
}

} // namespace
} // namespace gw
