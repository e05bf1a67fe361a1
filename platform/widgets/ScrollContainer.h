#pragma once

#include "platform/display/Node.h"

namespace gw {

enum class Axis { Horizontal, Vertical };

/// A window on content that scrolls by drag, with inertia, and by the wheel. A drag is not a press.
class ScrollContainer : public Node {
public:
    ScrollContainer(double viewWidth, double viewHeight, Axis axis);

    /// Add what scrolls here; its bounds give the range.
    Node& content();

    double scrollPosition() const;
    double maxScrollPosition() const;
    void scrollTo(double position);
};

} // namespace gw
