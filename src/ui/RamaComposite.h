#pragma once

#include "platform/display/Node.h"

namespace gw {

/// The four stone pieces around the game area, in one batch.
class RamaComposite : public Node {
public:
    RamaComposite();
};

} // namespace gw
