// gallery: drives the real game and writes a picture of every screen, page, dialog and bonus phase.
#include "scenes/Scenes.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>
#include <regex>

namespace {

using namespace gw;

/// Of "1280x720". Throws CLI::ValidationError.
std::pair<int, int> sidesOf(const std::string& size) {
    std::smatch sides;
    // The whole text must match, and each side has three or four digits without a leading zero, so
    // sides run from 100 to 9999 and stoi cannot overflow. "1280x720p" is refused.
    if (!std::regex_match(size, sides, std::regex("([1-9][0-9]{2,3})x([1-9][0-9]{2,3})")))
        throw CLI::ValidationError("a size is written like 2400x1080");
    return {std::stoi(sides[1]), std::stoi(sides[2])};
}

/// Writes "<scene>-<number>-<shot>.png". False, with a line that says why, unless the whole scene was taken.
bool photograph(const std::string& scene, const std::string& size, Device device,
                const std::filesystem::path& root) {
    const std::filesystem::path folder = root / size;
    // Everything that can throw, from making the folder to the last shot, is inside, so one failed
    // scene is reported and the caller goes on to the next.
    try {
        std::filesystem::create_directories(folder);
        const auto [width, height] = sidesOf(size);
        scenes::Director director(width, height, Rendering::Offscreen, device);
        int taken = 0;
        director.onShot = [&](const std::string& shot) {
            // The number is raised before use and runs through the whole scene: the third shot of
            // "help", called "page", becomes help-03-page.png.
            const std::string path = folder / fmt::format("{}-{:02}-{}.png", scene, ++taken, shot);
            // Throwing from the callback ends the scene at this shot; pictures already written
            // stay.
            if (!director.app.screenshot(path))
                throw std::runtime_error("cannot write " + path);
            fmt::print("{}\n", path);
        };
        scenes::sceneNamed(scene).play(director);
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "gallery: {} at {}: {}\n", scene, size, error.what());
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string folder;
    std::vector<std::string> sizes{"1024x768", "1280x720"};
    std::vector<std::string> chosen = scenes::sceneNames();
    Device device = Device::Android;

    CLI::App app{"Writes a PNG of everything that the game shows, into a folder for each screen size."};
    app.add_option("DIR", folder, "Where the pictures go")->required();
    // Without allow_extra_args(false) a list option would also take the arguments after it, so
    // "--size 1280x720 out" would read the folder as a size. Here sidesOf is called only for the
    // error that it throws.
    app.add_option("--size", sizes, "A screen size, such as 2400x1080, in place of 1024x768 and 1280x720")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->each(sidesOf);
    app.add_option("--scene", chosen, "Only these scenes, with commas between them")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->check(CLI::IsMember(scenes::sceneNames()));
    // The transformer turns a name in any case into its enum value and refuses names outside the
    // map.
    app.add_option("--device", device, "The kind of device that the game runs on")
        ->transform(CLI::CheckedTransformer(std::map<std::string, Device>{{"android", Device::Android},
                                                                          {"ios", Device::Ios},
                                                                          {"desktop", Device::Desktop}},
                                            CLI::ignore_case))
        ->default_str("android");
    CLI11_PARSE(app, argc, argv);

    // The loop below uses &=, which calls photograph() even after a failure, so every scene is
    // still tried at every size; one failure is enough for the exit status 1.
    bool complete = true;
    for (const std::string& size : sizes)
        for (const std::string& scene : chosen)
            complete &= photograph(scene, size, device, folder);
    return complete ? 0 : 1;
}
