// What has to be true of the game screen whenever the game is at rest and no count runs.
#pragma once

#include "soak/Ledger.h"

namespace gw::soak {

/// The reels and the meters agree with the module, and every control that should work does.
void checkRest(const Ledger& ledger);

} // namespace gw::soak
