/*
 * Turns the program's arguments into settings, a storage folder and, for help or version, a text
 * to answer with. Options are first registered with CLI11, each with a reader or a field to fill;
 * parsing then runs the readers, which check the text and write to the settings. A reader refuses
 * bad text with a std::runtime_error, which leaves `parse` as CLI11's own errors do, so the caller
 * must handle both.
 */
#include "platform/runtime/CommandLine.h"

#include "platform/runtime/Http.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <fmt/core.h>
#include <random>

namespace gw {
namespace {

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

// The keys are the words that --device accepts, the values what goes into the settings.
const std::map<std::string, std::string> kManufacturers{
    {"desktop", "Desktop"}, {"android", "Android"}, {"ios", "iOS"}};

/// Strictly: digits only, and no more than fit.
template <typename T>
bool readNumber(std::string_view text, T& value) {
    // from_chars skips no spaces and takes no plus sign, and it stops at the first character that
    // does not fit: "12px" reads 12 but leaves `ptr` at the p, so it is refused. A signed type
    // still lets a minus through, which callers must rule out by range.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

void readScreen(std::string_view size, Settings& settings) {
    const auto readSide = [](std::string_view text, int& side) {
        return readNumber(text, side) && side >= kShortestSide && side <= kLongestSide;
    };
    // Splits at the first x: "1280x720" gives 1280 and 720, while "800x600x2" fails because
    // "600x2" is no number.
    const std::size_t cross = size.find('x');
    if (cross == std::string_view::npos || !readSide(size.substr(0, cross), settings.screenWidth) ||
        !readSide(size.substr(cross + 1), settings.screenHeight))
        throw std::runtime_error(
            fmt::format("--screen: expected WxH, each from {} to {}", kShortestSide, kLongestSide));
}

void readContentServer(const std::string& url, Settings& settings) {
    if (!isWebAddress(url))
        throw std::runtime_error("--content-server: expected an http or https address");
    // Drops trailing slashes. Of 20 characters ending in two slashes, the last other one is at 17,
    // so 18 are kept.
    settings.contentServer = url.substr(0, url.find_last_not_of('/') + 1);
}

void readSeed(std::string_view number, Settings& settings) {
    if (!readNumber(number, settings.seed))
        throw std::runtime_error("--seed: expected a whole number from 0 to 2^64 - 1");
}

} // namespace

CommandLine CommandLine::parse(const Program& program, int argc, const char* const* argv) {
    CommandLine line;
    Settings& settings = line.settings;
    std::random_device system;
    // Drawn before parsing, so that --seed, if given, replaces it.
    settings.seed = std::uniform_int_distribution<std::uint64_t>()(system);

    CLI::App app(program.description, program.name);
    // `read` is captured by copy because it is a parameter of this lambda and gone by the time
    // that parsing calls it; `settings` lasts as long as `parse`.
    const auto option = [&](const char* name, const char* value, const char* help, auto read) {
        return app
            .add_option_function<std::string>(
                name, [&, read](const std::string& text) { read(text, settings); }, help)
            ->option_text(value);
    };
    // The membership check runs before the reader, so `at` finds its key.
    option("--device", "desktop|android|ios", "The kind of device to play as (default: desktop)",
           [](const std::string& kind, Settings& into) { into.manufacturer = kManufacturers.at(kind); })
        ->check(CLI::IsMember(kManufacturers));
    option("--screen", "WxH", "The full-screen size, and the window's first size (default: 1280x720)",
           readScreen);
    app.add_option("--storage", line.storageFolder, "Where the save file is kept (default: your data folder)")
        ->option_text("DIR");
    option("--content-server", "URL", "Where the clock, the list of games and the help come from",
           readContentServer);
    option("--seed", "N", "Replays the same outcomes (default: from the operating system)", readSeed);
    app.add_flag("--debug", settings.debug, "Show the menu of forced outcomes");
    app.add_option("--app-id", settings.appId, "The app's identifier in its store");
    app.add_option("--social-app-id", settings.socialAppId, "The app's identifier in the social network");
    app.add_option("--billing-key", settings.billingKey, "The store's public key");
    app.add_option("--advert-unit", settings.advertUnit, "The banner's advert unit");
    app.set_version_flag("--version", program.name + " " + program.version);

    // CLI11 reports a request for help or the version by throwing. These two become an answer;
    // other parse errors pass through.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        line.answer = app.help();
    } catch (const CLI::CallForVersion&) {
        line.answer = app.version() + "\n";
    }
    return line;
}

} // namespace gw
