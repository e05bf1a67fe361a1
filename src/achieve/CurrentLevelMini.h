#pragma once

#include "platform/display/Image.h"
#include "platform/display/TextField.h"

#include <array>

namespace gw {

/// The launcher's rank badge: the rank's icon on a pad, and its name beside it.
class CurrentLevelMini : public Node {
public:
    CurrentLevelMini();

    /// Shows the rank held now.
    void update();

private:
    Ptr<Image> icon_;
    std::array<Ptr<TextField>, 2> lines_;
};

} // namespace gw
