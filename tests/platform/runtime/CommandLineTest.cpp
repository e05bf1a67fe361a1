/*
 * Parses argument lists as a program would receive them and checks the resulting settings, the
 * text to print and the errors. A bad option surfaces as an exception, whereas a request such as
 * --version comes back in the answer, which is otherwise empty.
 */
#include "platform/runtime/CommandLine.h"

#include <gmock/gmock.h>

namespace gw {
namespace {

CommandLine parse(std::vector<const char*> arguments) {
    // The parser expects the program's own name in front, as in argv, so even an empty list
    // arrives with a count of 1.
    arguments.insert(arguments.begin(), "game");
    return CommandLine::parse({"game", "A game", "1.2"}, static_cast<int>(arguments.size()),
                              arguments.data());
}

TEST(CommandLine, FillsTheSettings) {
    // The seed is 2^64 - 1, the largest that fits. The server address loses its trailing slash.
    const CommandLine line =
        parse({"--device", "ios", "--screen", "1024x768", "--storage", "/a b", "--content-server",
               "http://host/path/", "--seed", "18446744073709551615", "--debug"});
    EXPECT_EQ(line.settings.manufacturer, "iOS");
    EXPECT_EQ(line.settings.screenWidth, 1024);
    EXPECT_EQ(line.settings.screenHeight, 768);
    EXPECT_EQ(line.storageFolder, "/a b");
    EXPECT_EQ(line.settings.contentServer, "http://host/path");
    EXPECT_EQ(line.settings.seed, UINT64_MAX);
    EXPECT_TRUE(line.settings.debug);
    EXPECT_EQ(line.answer, "");

    // Without --seed two parses must differ, so the default cannot be a constant.
    EXPECT_NE(parse({}).settings.seed, parse({}).settings.seed);
    EXPECT_EQ(parse({"--version"}).answer, "game 1.2\n");
}

TEST(CommandLine, NamesTheBadOption) {
    // Many of these are near misses: a size with a trailing letter, a zero width, a seed one past
    // the 64-bit maximum, and -1, which must not wrap round to a huge unsigned number.
    const std::pair<const char*, const char*> cases[] = {
        {"--device", "toaster"},
        {"--screen", "1280"},
        {"--screen", "0x720"},
        {"--screen", "1280x720p"},
        {"--screen", "99999x720"},
        {"--seed", "-1"},
        {"--seed", "18446744073709551616"},
        {"--content-server", "file:///etc"},
        {"--colour", "red"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT(
            [&] {
                parse({bad.first, bad.second});
            },
            testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(bad.first)));
}

} // namespace
} // namespace gw
