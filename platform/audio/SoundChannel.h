#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/display/Owner.h"

namespace gw {

/// One playing of a sound, from the moment the channel is made. Letting go of the channel stops a loop, but
/// leaves any other sound to play to its end.
class SoundChannel {
public:
    enum class Mode { Once, Loop };

    SoundChannel(const Sound& sound, Mode mode, double volume = 1);
    /// Plays once, and calls `ended` for the owner after the sound's length on the display clock: whether
    /// the sound is heard or not makes no difference to the game.
    SoundChannel(const Sound& sound, double volume, Owner& owner, Callback ended);
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    /// Kept within 0 to 1.
    double volume() const { return volume_; }
    void setVolume(double volume);
    /// Lets a loop play to its end and no further.
    void stopLooping();
    /// A sound that is stopped reports no end.
    void stop();

    /// Multiplies the volume of every channel.
    static void setMasterVolume(double volume);

private:
    Mode mode_;
    double volume_;
    AudioDevice::Voice voice_ = 0;
    Job end_;
};

} // namespace gw
