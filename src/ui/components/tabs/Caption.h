#pragma once

#include "Fonts.h"
#include "platform/display/TextField.h"

namespace gw {

/// A heading or a control's caption on a page of the side panel, centred on a point of its top edge.
class Caption : public TextField {
public:
    static constexpr int kSize = 42;
    /// From the first line of a caption to its second.
    static constexpr int kLineStep = 34;

    Caption(std::string_view text, double boxWidth)
        : TextField(boxWidth, kSize, text, Fonts::kClarendon, kSize) {
        pivotX = boxWidth / 2;
        touchable = false;
    }
};

} // namespace gw
