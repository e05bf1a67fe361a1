#pragma once

#include "platform/runtime/Settings.h"

namespace gw {

/// What a desktop is told on the command line, in place of what a phone would know of itself.
struct CommandLine {
    Settings settings;
    /// Empty for the user's data folder.
    std::string storageFolder;
    /// The help or the version, if that is all that was asked for.
    std::string answer;

    struct Program {
        std::string name, description, version;
    };
    /// Throws std::runtime_error, with one line that says what is wrong, for a bad option.
    static CommandLine parse(const Program& program, int argc, const char* const* argv);
};

} // namespace gw
