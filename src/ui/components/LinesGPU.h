#pragma once

#include "ui/components/LinesBase.h"

namespace gw {

/// Has the GPU draw the paylines, over one soft shadow.
class LinesGPU : public LinesBase {
protected:
    void drawLines(std::vector<Stroke> strokes) override;
};

/// The phones' payline overlay.
using LinesMobile = LinesGPU;

} // namespace gw
