#pragma once

#include "platform/display/Image.h"

#include <span>

namespace gw {

/// One symbol of the pay table: its picture, as high as the item, and a column of texts beside it.
class PayItem : public Node {
public:
    PayItem(double ww, double hh, const Texture& sImg, std::span<const char* const> txtVec);
};

} // namespace gw
