#pragma once

#include "ui/Font.h"

#include <string_view>

namespace gw {

/// The bitmap fonts. A style's name is also its face's, so a text field may name one directly.
struct Fonts {
    static constexpr const char* kIndicator = "Indicator";
    static constexpr const char* kClarendon = "clarendon";
    static constexpr const char* kGold = "Gold";
    static constexpr const char* kVerdana = "Verdana";
    static constexpr const char* kAvalanche = "avalanche_bold";
    /// The colour of all that is written in Gold.
    static constexpr Color kGoldColor = 0xFFEA00;

    /// Builds and registers the style's font on the first request.
    static Font getFont(std::string_view style);
    /// Has the style's texture decoded away from the frames, ahead of its first request.
    static void prepare(std::string_view style);
    /// The typeface of the message line and the debug menu, to which Indicator answers.
    static Font getMessageFont();
};

} // namespace gw
