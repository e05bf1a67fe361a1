// Makes a mix into the file that the game plays: as long and as loud as its score asks, with no true peak
// above -1 dBTP, and with no click at its ends or at the seam of a loop.
#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Score.h"

namespace gw::bake {

// The bytes of an Ogg Vorbis file. Throws if the loudness cannot be reached under the peak limit.
std::string master(Audio mix, const Score& score);

} // namespace gw::bake
