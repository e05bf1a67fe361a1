#pragma once

#include "platform/display/Quad.h"

namespace gw {

/// A bar that fills from the left.
class ProgressBar : public Node {
public:
    /// Colour 0 stands for a shaded dark red.
    ProgressBar(double barWidth, double barHeight, Color color = 0, bool background = true);

    double ratio() const { return bar_->scaleX; }
    /// Clamped to 0 to 1.
    void setRatio(double value);

private:
    Ptr<Quad> bar_;
};

} // namespace gw
