#pragma once

#include "ui/components/LinesBase.h"

namespace gw {

/// Draws the paylines, their outline and their shade once, into one picture.
class LinesVector : public LinesBase {
protected:
    void drawLines(std::vector<Stroke> strokes) override;
};

/// The desktop's payline overlay.
using Lines = LinesVector;

} // namespace gw
