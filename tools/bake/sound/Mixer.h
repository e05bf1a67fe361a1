// Plays a score's tracks and mixes them by meter: each is brought to the same loudness before its `level`
// counts, so a balance holds whatever the instrument.
#pragma once

#include "bake/sound/Score.h"
#include "bake/sound/SoundFont.h"

namespace gw::bake {

// A loop runs on past its end, while its last notes and the room ring.
Audio mix(const Score& score, SoundFont& font);

} // namespace gw::bake
