#pragma once

#include "platform/widgets/Slider.h"

namespace gw {

/// The desktop's volume slider.
class UISlider : public Node {
public:
    /// Its y in the window on the bar: in view, and out of it.
    static constexpr double kShownY = -5;
    static constexpr double kParkedY = 114;

    UISlider();

    /// Moves the thumb (0 to 100) without changing the volume.
    void updateValue(double val);

private:
    Ptr<Slider> slider;
};

} // namespace gw
