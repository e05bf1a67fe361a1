#pragma once

#include "platform/display/NineSlice.h"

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

    Rect bounds() const override { return view_; }

protected:
    Rect contentRect() const override { return view_; }
    void reactTo(const Touch& touch) override;
    bool onWheel(double notches) override;

private:
    double along(Point point) const { return axis_ == Axis::Vertical ? point.y : point.x; }
    double viewLength() const { return along({view_.width, view_.height}); }
    void place(double position);
    void beginDrag();
    void glide();
    /// Scrolls for the player, who then sees the thumb for a moment.
    void scrollBy(double distance);
    void showThumb();

    Rect view_;
    Axis axis_;
    Ptr<Node> content_;
    Ptr<NineSlice> thumb_;
    double position_ = 0;
    /// Where the pointer was when it last counted, along the axis.
    double pointer_ = 0;
    bool dragging_ = false;
    /// In units to a step.
    double velocity_ = 0;
    double draggedThisStep_ = 0;
    Job motion_;
};

} // namespace gw
