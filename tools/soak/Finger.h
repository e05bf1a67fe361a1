#pragma once

#include "soak/WatchedApp.h"

namespace gw::soak {

/// Finds what can be pressed, and presses it somewhere on its face.
class Finger {
public:
    Finger(WatchedApp& app, Random& random) : app_(app), random_(random) {}

    bool chance(double share) { return random_.unit() < share; }
    int upTo(int most) { return random_.below(most + 1); }
    template <typename List>
    const auto& oneOf(const List& list) {
        return list[random_.below(static_cast<int>(std::size(list)))];
    }
    Point anywhere();

    struct Target {
        Ptr<Node> node;
        Point point;
    };
    /// One that a touch reaches now, at random: of all widgets and named nodes, or of those with this name.
    std::optional<Target> find(std::string_view name = {});
    /// False if there is none in reach.
    bool press(std::string_view name);

private:
    void gather(Node& node, std::string_view name);
    Point pointIn(const Rect& area);

    WatchedApp& app_;
    Random& random_;
    std::vector<Node*> gathered_;
};

} // namespace gw::soak
