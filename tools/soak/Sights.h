// Tells the journal which screens the player has seen and which settings have changed.
#pragma once

#include "soak/Journal.h"

namespace gw::soak {

void noteShownScreens(Stage& stage, Journal& journal);

/// Every setting, by name.
using Choices = std::vector<std::pair<const char*, std::int64_t>>;
Choices readChoices();
void noteChanges(const Choices& before, Journal& journal);

} // namespace gw::soak
