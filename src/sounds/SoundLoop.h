#pragma once

#include "platform/audio/Sound.h"

#include <memory>

namespace gw {

class SoundChannel;

/// The handle of one looping sound. It plays once: make a new one for every start.
struct SoundLoop {
    explicit SoundLoop(Sound snd) : sound(std::move(snd)) {}

    Sound sound;
    /// The loop is fading out.
    bool loopMuted = false;
    std::shared_ptr<SoundChannel> soundsChannelLoop;
};

using LoopPtr = std::shared_ptr<SoundLoop>;

} // namespace gw
