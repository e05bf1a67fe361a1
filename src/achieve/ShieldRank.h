#pragma once

#include "platform/display/Node.h"

#include <array>

namespace gw {

/// The middle of a pop-up: a shield with two lines of words and an icon, and a burst of particles.
/// The origin is the shield's centre.
class ShieldRank : public Node {
public:
    /// `img` has its pivot at its centre. `isLevelUp` is true for a rank and false for a medal.
    ShieldRank(const Ptr<Node>& img, const std::array<std::string, 2>& txts, bool isLevelUp);

private:
    void addBurst(std::string_view effect, Point at);
};

} // namespace gw
