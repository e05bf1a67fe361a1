/*
 * Ties one playing on the current runtime's device to the life of a channel, clamps the volumes it
 * passes on, and times the end through the owner instead of the device.
 */
#include "platform/audio/SoundChannel.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace gw {
namespace {

AudioDevice& device() {
    return Runtime::current().audio();
}

double inRange(double volume) {
    return std::clamp(volume, 0.0, 1.0);
}

} // namespace

SoundChannel::SoundChannel(const Sound& sound, Mode mode, double volume)
    : mode_(mode), volume_(inRange(volume)) {
    // An empty sound never reaches the device and leaves voice_ at 0, yet an end asked for is
    // still scheduled.
    if (!sound.path.empty())
        voice_ = device().play(sound, volume_, mode == Mode::Loop);
}

SoundChannel::SoundChannel(const Sound& sound, double volume, Owner& owner, Callback ended)
    : SoundChannel(sound, Mode::Once, volume) {
    if (ended)
        end_ = owner.after(sound.length, std::move(ended));
}

SoundChannel::~SoundChannel() {
    if (mode_ == Mode::Loop)
        stop();
}

void SoundChannel::setVolume(double volume) {
    volume_ = inRange(volume);
    device().setVolume(voice_, volume_);
}

void SoundChannel::stopLooping() {
    device().stopLooping(voice_);
}

void SoundChannel::stop() {
    // Comes before the test of voice_, so that a sound without a voice reports no end either once
    // it is stopped.
    end_.cancel();
    // A stopped channel needs the device no more, and so may outlive the runtime.
    if (voice_ != 0)
        device().stop(std::exchange(voice_, 0));
}

void SoundChannel::setMasterVolume(double volume) {
    device().setMasterVolume(inRange(volume));
}

} // namespace gw
