#pragma once

#include "platform/audio/AudioDevice.h"

namespace gw {

/// Stands in where there is no audio device.
class SilentAudio : public AudioDevice {
public:
    Voice play(const Sound& /*sound*/, double /*volume*/, bool /*looping*/) override { return 0; }
    void setVolume(Voice /*voice*/, double /*volume*/) override {}
    void stopLooping(Voice /*voice*/) override {}
    void stop(Voice /*voice*/) override {}
    void setMasterVolume(double /*volume*/) override {}
    void setPaused(bool /*paused*/) override {}
};

} // namespace gw
