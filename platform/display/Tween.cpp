/*
 * Animates numbers, mostly a node's properties, in steps of the display clock. A Tween is only a
 * handle: the work is done by a Motion that the clock is given and the node's list of tweens
 * refers to. The chained setters change that Motion through configure, which does nothing once it
 * is gone or no longer live. Each run moves the tracks one step, and the last one calls finish.
 */
#include "platform/display/Tween.h"

#include "platform/display/Clock.h"
#include "platform/display/Node.h"

#include <algorithm>

namespace gw {

struct Tween::Motion : TimedTask {
    struct Track {
        double* property;
        double from, to;
    };

    // At least one step, so that run() can divide by the length and a duration of zero still
    // reaches its targets.
    Motion(Node& target, Seconds duration, Ease easing)
        : node(target), length(std::max<std::int64_t>(1, Clock::steps(duration))), curve(easing) {}

    void run() override {
        // Read at the first run rather than when the tween was described, so a delayed tween
        // starts from wherever the property is by then.
        if (elapsed == 0)
            for (Track& track : tracks)
                track.from = *track.property;

        const std::int64_t lap = elapsed / length;
        // Steps count from 1 to length. With a length of 30, the first run has a share of 1/30 and
        // the thirtieth 30/30; in a reversed second lap, the shares go from 29/30 down to 0.
        const std::int64_t step = elapsed++ % length + 1;
        const bool backwards = reversing && lap % 2 == 1;
        const double share =
            ease(curve, static_cast<double>(backwards ? length - step : step) / static_cast<double>(length));
        for (const Track& track : tracks)
            *track.property = share == 1 ? track.to : track.from + (track.to - track.from) * share;

        // With kForever, laps is 0, which lap + 1 never equals, so the tween goes on.
        if (step == length && lap + 1 == laps)
            finish();
    }

    bool keepsFromTouches() const {
        if (leaving)
            return true;
        // One that repeats is a pulse or a blink: the node is seen for what it is all along.
        return laps == 1 && std::ranges::any_of(tracks, [this](const Track& track) {
                   // Exactly one end must be zero: 0 to 1 and 1 to 0 count, 0.5 to 1 does not.
                   return track.property == &node.alpha && (track.from == 0) != (track.to == 0);
               });
    }

    void finish() {
        over = true;
        // A callback may destroy the node, which ends its lifetime.
        const auto held = node.weak_from_this();
        for (const Callback& call : endings)
            if (call && owner.alive())
                call();
        if (const auto stillThere = held.lock(); stillThere && releasing)
            stillThere->release();
    }

    Node& node;
    std::int64_t length;
    Ease curve;
    std::vector<Track> tracks;
    std::vector<Callback> endings;
    std::int64_t elapsed = 0;
    int laps = 1;
    bool reversing = false;
    bool releasing = false;
    bool leaving = false;
};

Tween::Tween(Node& node, Seconds duration, Ease curve)
    : Job(Clock::display().add(std::make_shared<Motion>(node, duration, curve), node, 1)) {
    node.tweens_.add(*this);
}

template <typename F>
Tween& Tween::configure(F change) {
    if (const auto task = task_.lock(); task && task->live())
        change(static_cast<Motion&>(*task));
    return *this;
}

Tween& Tween::value(double& property, double to) {
    // The present value stands in as `from` until the first run, so that keepsFromTouches can
    // already judge a tween that is still waiting.
    return configure([&](Motion& motion) { motion.tracks.push_back({&property, property, to}); });
}

Tween& Tween::property(double Node::*member, double to) {
    return configure([&](Motion& motion) { value(motion.node.*member, to); });
}

Tween& Tween::x(double to) {
    return property(&Node::x, to);
}

Tween& Tween::y(double to) {
    return property(&Node::y, to);
}

Tween& Tween::moveTo(Point to) {
    return x(to.x).y(to.y);
}

Tween& Tween::scale(double to) {
    return scaleX(to).scaleY(to);
}

Tween& Tween::scaleX(double to) {
    return property(&Node::scaleX, to);
}

Tween& Tween::scaleY(double to) {
    return property(&Node::scaleY, to);
}

Tween& Tween::rotation(double to) {
    return property(&Node::rotation, to);
}

Tween& Tween::alpha(double to) {
    return property(&Node::alpha, to);
}

Tween& Tween::delay(Seconds wait) {
    // Counted from the moment of this call. A later call replaces the delay rather than adding to
    // it.
    return configure([&](Motion& motion) { motion.due = Clock::display().now() + Clock::steps(wait) + 1; });
}

Tween& Tween::repeat(int times) {
    return configure([&](Motion& motion) { motion.laps = times; });
}

Tween& Tween::reverse() {
    return configure([](Motion& motion) { motion.reversing = true; });
}

Tween& Tween::then(Callback call) {
    return configure([&](Motion& motion) { motion.endings.push_back(std::move(call)); });
}

Tween& Tween::thenRelease() {
    return configure([](Motion& motion) { motion.releasing = true; });
}

Tween& Tween::leaving() {
    return configure([](Motion& motion) { motion.leaving = true; });
}

bool Tween::keepsFromTouches(const Task& task) {
    // Other kinds of task can be passed in; for those the cast gives null and the answer is false.
    const auto* motion = dynamic_cast<const Motion*>(&task);
    return motion && motion->keepsFromTouches();
}

} // namespace gw
