#pragma once

#include "platform/runtime/Geometry.h"

#include <string>

namespace gw {

/// A registered font: the name that text fields know it by, and its native size.
struct Font {
    std::string fontName;
    unsigned fontSize = 0;
    Color fontColor = kWhite;
};

} // namespace gw
