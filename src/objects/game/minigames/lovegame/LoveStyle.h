#pragma once

#include "Fonts.h"
#include "platform/display/TextField.h"
#include "utils/GamePortingHalper.h"

/// What all views of the love bonus have in common: their lettering, and how they come and go.
namespace gw::love {

inline constexpr Seconds kFade = 0.5s;

/// Gold lettering, centred on the point. What does not fit that width and that many lines is drawn smaller.
inline Ptr<TextField> addText(Node& layer, Point at, std::string_view text, double size,
                              double maxWidth = 560, int lines = 1) {
    constexpr double kLineHeight = 1.25;
    return centered(layer.addAt<TextField>(at, maxWidth, lines * size * kLineHeight, text, Fonts::kGold, size,
                                           Fonts::kGoldColor));
}

template <typename T>
Ptr<T> fadingIn(Ptr<T> node) {
    node->alpha = 0;
    node->tween(kFade).alpha(1);
    return node;
}

} // namespace gw::love
