// What is measured over a whole sitting. Both depend on what the process has done before, so they come first.
#pragma once

#include "bench/Figures.h"

namespace gw::bench {

/// Starts the app at the pace of a real display, drawing every frame.
void timeStart(Figures& figures);

/// Plays paid spins and every bonus for that many minutes of game time, drawing a frame now and then.
void weighPlay(Figures& figures, double minutes);

} // namespace gw::bench
