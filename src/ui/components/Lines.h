#pragma once

#include "ui/components/LinesBase.h"

namespace gw {

/// The desktop's payline overlay: lines, outline and shade rasterised once into one picture.
class Lines : public LinesBase {
protected:
    void drawLines(std::vector<Stroke> strokes) override;
};

} // namespace gw
