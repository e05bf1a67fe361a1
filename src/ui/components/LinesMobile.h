#pragma once

#include "ui/components/LinesBase.h"

namespace gw {

/// The phones' payline overlay: the GPU draws the lines, over one soft shadow.
class LinesMobile : public LinesBase {
protected:
    void drawLines(std::vector<Stroke> strokes) override;
};

} // namespace gw
