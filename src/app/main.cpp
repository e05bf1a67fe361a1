// The desktop's way in: reads the options, opens the window and runs the app in it.
#include "Main.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/DesktopRuntime.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const gw::CommandLine::Program program{"grottowhelm", "A stone-age video slot, played for virtual coins.",
                                           GW_VERSION};
    try {
        const auto line = gw::CommandLine::parse(program, argc, argv);
        // An answer means that the command line has been dealt with, so the program ends before a
        // window opens.
        if (!line.answer.empty()) {
            std::fputs(line.answer.c_str(), stdout);
            return EXIT_SUCCESS;
        }
        gw::DesktopRuntime::catchEndSignals();
        auto splash = gw::Main::decodeSplash();
        gw::DesktopRuntime runtime(line.settings, "Grottowhelm", line.storageFolder);
        // The app holds on to the runtime, so it is made after it and, as locals die in reverse
        // order, destroyed before it.
        gw::Main app(runtime, std::move(splash));
        runtime.run(app.stage());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // The program record stands outside the try block so that its name is still there for this
        // message.
        std::fprintf(stderr, "%s: %s\n", program.name.c_str(), error.what());
        return EXIT_FAILURE;
    }
}
