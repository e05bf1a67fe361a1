// The asset baker's command line. docs/assets.md describes the sources.
#include "bake/Build.h"
#include "bake/Preview.h"
#include "bake/core/Parallel.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

using namespace gw::bake;

// Options are bound by reference to the variables below, which parsing fills. The subcommands can
// share them because exactly one is accepted in a run.
int main(int argc, char** argv) {
    std::vector<std::string> sources;
    std::string assets, output, prefix;
    double zoom = 1;

    CLI::App app("Turns the sources in assets/ into what the game embeds.", "bake");
    // Subcommands inherit the fallthrough when they are added, so it is set first. It lets -j be
    // given after a subcommand's name as well as before it.
    app.require_subcommand(1)->fallthrough();
    app.add_option_function<unsigned>("-j,--jobs", setThreadCount, "Threads (default: one for each core)");

    CLI::App* build = app.add_subcommand("build", "Bake whatever has changed");
    build->add_option("assets", assets, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    build->add_option("output", output, "The folder of baked files")->required();
    // The work runs inside app.parse, after the options are filled, so its exceptions reach the
    // handlers at the end.
    build->callback([&] {
        for (const std::string& path : bakeAssets(assets, output, Cache::forSource(assets)))
            fmt::print("baked {}\n", path);
    });

    const auto addPreview = [&](const char* name, const char* description) {
        CLI::App* command = app.add_subcommand(name, description);
        command->add_option("sources", sources, "SVG files or folders")->required()->check(CLI::ExistingPath);
        command->add_option("--only", prefix, "Only the pictures whose names begin with this");
        return command;
    };
    const auto addRendering = [&](const char* name, const char* description, const char* outputHelp) {
        CLI::App* command = addPreview(name, description);
        command->add_option("-o,--output", output, outputHelp);
        command->add_option("--zoom", zoom, "Pixels to a design unit (default: 1)")
            ->check(CLI::PositiveNumber);
        return command;
    };
    // Built on demand, since the sources are known only once parsing is done. They are a required
    // option, so there is a first one to choose the cache by.
    const auto preview = [&] {
        return Preview({sources.begin(), sources.end()}, prefix, Cache::forSource(sources.front()));
    };
    // The fallback differs between commands, so it cannot be the starting value of the shared
    // `output`.
    const auto outputOr = [&](const char* fallback) { return output.empty() ? fallback : output; };

    addRendering("sheet", "Write a contact sheet and print what each picture costs",
                 "The PNG file (default: build/sheet.png)")
        ->callback([&] { preview().writeSheet(outputOr("build/sheet.png"), zoom); });
    addRendering("export", "Write each picture as a PNG file", "The folder (default: build/export)")
        ->callback([&] { preview().exportTo(outputOr("build/export"), zoom); });
    addPreview("expand", "Print the first picture or clip as one SVG that plays in a browser")->callback([&] {
        fmt::print("{}\n", preview().drawings().front().svg());
    });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here too, and exit turns it into a status of 0. This handler
        // has to precede the next, as a ParseError is also a std::exception.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return 1;
    }
}
