#include "platform/widgets/Theme.h"

#include <cassert>

namespace gw {
namespace {

/// Oldest first. Never destroyed, as a theme may belong to an object that lasts until the process ends.
std::vector<const Theme*>& themes() {
    static auto& all = *new std::vector<const Theme*>;
    return all;
}

/// A desk's screen is large and its pointer fine: a dialog sized for a finger on a phone would crowd it.
constexpr double kDesktopDialogs = 0.75;

} // namespace

Theme::Theme(Atlas skin, std::string textFontName, std::string titleFontName, double scale, Kind kind)
    : skin(std::move(skin)), textFont(std::move(textFontName)), titleFont(std::move(titleFontName)),
      kind(kind), dialogScale(kind == Kind::Desktop ? scale * kDesktopDialogs : scale),
      showsHover(kind == Kind::Desktop) {
    themes().push_back(this);
}

Theme::~Theme() {
    std::erase(themes(), this);
}

const Theme& Theme::current() {
    assert(exists() && "widgets need a theme");
    return *themes().back();
}

bool Theme::exists() {
    return !themes().empty();
}

} // namespace gw
