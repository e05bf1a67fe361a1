#pragma once

#include "platform/display/Ease.h"
#include "platform/display/Owner.h"
#include "platform/runtime/Geometry.h"

namespace gw {

class Node;

/// A handle to a running tween, and the way to describe it:
///
///     plate->tween(0.5s, Ease::InBack).y(900).rotation(-30_deg).then([this] { reinitBigWin(); });
///
/// The tween belongs to its node. It reads its start values when it starts and ends exactly on its targets.
class Tween : public Job {
public:
    Tween() = default;
    Tween(Node& node, Seconds duration, Ease curve);

    Tween& x(double to);
    Tween& y(double to);
    Tween& moveTo(Point to);
    Tween& scale(double to);
    Tween& scaleX(double to);
    Tween& scaleY(double to);
    Tween& rotation(double to);
    Tween& alpha(double to);
    /// Any other number that lives as long as the node.
    Tween& value(double& property, double to);

    Tween& delay(Seconds wait);
    /// Plays `times` times in all; kForever never ends.
    Tween& repeat(int times);
    /// Every second run goes backwards: repeat(2).reverse() is there and back.
    Tween& reverse();
    static constexpr int kForever = 0;

    /// Runs at the end, unless the tween is cancelled or the node released first.
    Tween& then(Callback call);
    /// Releases the node at the end.
    Tween& thenRelease();

    /// The node is on its way out: while this runs, it takes no touch, yet keeps touches from what it covers.
    /// A fade in from nothing, or out to nothing, does the same by itself.
    Tween& leaving();
    /// Whether the task is a tween that keeps its node from touches while it runs.
    static bool keepsFromTouches(const Task& task);

private:
    struct Motion;

    /// Applies the change unless the tween is over.
    template <typename F>
    Tween& configure(F change);
    Tween& property(double Node::*member, double to);
};

} // namespace gw
