#pragma once

#include "platform/display/Texture.h"

#include <string>

namespace gw {

/// What a tile of the coin store shows and sells.
struct InAppPurchaseVO {
    /// As the store formats it.
    std::string moneyPrice;
    Texture icon;
    int coinsValue = 0;
    std::string itemId;
};

} // namespace gw
