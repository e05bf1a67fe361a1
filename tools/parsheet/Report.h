// The three forms of parsheet's output.
#pragma once

#include "parsheet/ExactOdds.h"
#include "parsheet/Simulation.h"

namespace gw::parsheet {

void printSheet(const Tally& tally, const ExactOdds& exact, bool agrees);
void printJson(const Tally& tally);
void printGame(const Game& game);

} // namespace gw::parsheet
