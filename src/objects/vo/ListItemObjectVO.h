#pragma once

#include <string>
#include <utility>

namespace gw {

/// One entry of a value picker.
struct ListItemObjectVO {
    explicit ListItemObjectVO(std::string entry) : text(std::move(entry)) {}

    std::string text;
};

} // namespace gw
