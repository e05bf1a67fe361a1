#pragma once

#include "platform/display/TextField.h"

namespace gw {

/// A golden number, one cell wide, that bounces up from nothing. Its origin is the middle of its top edge.
class GoldNumber : public Node {
public:
    GoldNumber(std::int64_t value, double size);
};

} // namespace gw
