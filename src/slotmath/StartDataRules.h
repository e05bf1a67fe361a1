// The checks that let the rest of the module trust its start data.
#pragma once

#include "slotmath/StartData.h"

namespace gw::slotmath {

/// True when nothing is missing and no draw from the data can break a rule of the game.
bool keepsTheRules(const StartData& data);

} // namespace gw::slotmath
