// A broken rule ends the run in which it is found.
#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace gw::soak {

struct Violation : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename... Args>
void require(bool holds, fmt::format_string<Args...> complaint, Args&&... args) {
    if (!holds)
        throw Violation(fmt::format(complaint, std::forward<Args>(args)...));
}

} // namespace gw::soak
