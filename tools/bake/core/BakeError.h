// What the baker throws. On its way up an error gains the name of the source that caused it.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace gw::bake {

class BakeError : public std::runtime_error {
public:
    template <typename... Args>
    explicit BakeError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// Runs `work`, and puts `source` in front of the message of whatever it throws.
template <typename Work>
auto blaming(const std::string& source, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw BakeError("{}: {}", source, error.what());
    }
}

} // namespace gw::bake
