#pragma once

#include "platform/display/Node.h"

namespace gw {

class Runtime;
class Stage;

/// The stage's one pointer: turns raw input, in stage coordinates, into the touches of nodes.
class Pointer {
public:
    Pointer(Stage& stage, Runtime& runtime) : stage_(stage), runtime_(runtime) {}

    void touch(TouchPhase phase, Point position);
    void wheel(Point position, double notches);
    /// As Stage::cancelTouch and Stage::captureTouch.
    void cancel();
    bool capture(Node& node);

private:
    /// A target and its ancestors, innermost first, as they stood when it was hit: a scroller still hears
    /// the end of a touch whose target has gone.
    using Path = std::vector<std::weak_ptr<Node>>;

    static Path pathTo(Node* target);
    /// Gives the target: the innermost node that is left.
    Ptr<Node> deliver(TouchPhase phase, Path path) const;
    void announce(TouchPhase phase, Path path);
    void hoverOver(Node* target);

    Stage& stage_;
    Runtime& runtime_;
    Point position_;
    Path hovered_, pressed_;
    bool down_ = false;
    bool captured_ = false;
};

} // namespace gw
