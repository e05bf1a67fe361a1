#pragma once

#include "platform/display/Atlas.h"

namespace gw {

/// The widgets' skin. Widgets use the newest theme that exists.
class Theme {
public:
    /// `scale` is for the dialogs, which stand on the stage itself; other widgets take their parent's.
    Theme(std::string_view atlasName, std::string textFontName, std::string titleFontName, double scale);
    ~Theme();
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;

    static const Theme& current();
    static bool exists();

    const Atlas skin;
    const std::string textFont;
    const std::string titleFont;
    const double dialogScale;
};

} // namespace gw
