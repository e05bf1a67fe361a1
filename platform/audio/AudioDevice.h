#pragma once

#include "platform/audio/Sound.h"

#include <cstdint>

namespace gw {

/// Makes sounds heard. It keeps no time for the game: SoundChannel does, so that nothing depends on a device.
class AudioDevice {
public:
    /// One playing of a sound. It is never reused, and is ignored once the playing has ended; 0 is none.
    using Voice = std::uint64_t;

    virtual ~AudioDevice() = default;

    /// Volumes run from 0 to 1. A looping sound starts again without a gap.
    virtual Voice play(const Sound& sound, double volume, bool looping) = 0;
    virtual void setVolume(Voice voice, double volume) = 0;
    /// Lets a loop play to its end and no further.
    virtual void stopLooping(Voice voice) = 0;
    virtual void stop(Voice voice) = 0;

    /// Multiplies the volume of every voice; 1 at first.
    virtual void setMasterVolume(double volume) = 0;
    /// Holds every voice where it is, those started meanwhile too.
    virtual void setPaused(bool paused) = 0;
};

} // namespace gw
