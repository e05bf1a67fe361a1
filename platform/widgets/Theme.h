#pragma once

#include "platform/display/Atlas.h"

namespace gw {

/// The widgets' skin. Widgets use the newest theme that exists.
///
/// A mobile theme is worked by a finger; a desktop theme by a mouse, which needs smaller dialogs and shows
/// where the pointer rests, as a finger never hovers.
class Theme {
public:
    enum class Kind { Mobile, Desktop };

    /// `scale` is for the dialogs, which stand on the stage itself; other widgets take their parent's.
    Theme(Atlas skin, std::string textFontName, std::string titleFontName, double scale,
          Kind kind = Kind::Mobile);
    /// With the atlas of that name, loaded now.
    Theme(std::string_view atlasName, std::string textFontName, std::string titleFontName, double scale,
          Kind kind = Kind::Mobile)
        : Theme(Atlas(atlasName), std::move(textFontName), std::move(titleFontName), scale, kind) {}
    ~Theme();
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;

    static const Theme& current();
    static bool exists();

    const Atlas skin;
    const std::string textFont;
    const std::string titleFont;
    const Kind kind;
    const double dialogScale;
    /// Widgets show the pointer over them.
    const bool showsHover;
};

} // namespace gw
