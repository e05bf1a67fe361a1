#pragma once

#include "platform/display/Node.h"

namespace gw {

/// One short pulse of a volcano that has landed; it then removes itself.
class VolcanoBlink : public Node {
public:
    VolcanoBlink();
};

} // namespace gw
