// Ogg Vorbis files, to and from stereo audio. The same audio always gives the same bytes.
#pragma once

#include "bake/sound/Audio.h"

#include <string>

namespace gw::bake {

std::string encodeVorbis(const Audio& audio);
Audio decodeVorbis(std::string file);

} // namespace gw::bake
