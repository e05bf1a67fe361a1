#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/OggStream.h"

#include <array>
#include <functional>
#include <optional>

struct Mix_Chunk;

namespace gw {

class SdlSubsystem;

/// The speaker, through SDL2_mixer. The mixer can only stream one piece of music and decodes all else whole,
/// so each channel here plays endless silence, with an effect that fills it from an OggStream.
class MixerAudio : public AudioDevice {
public:
    /// Gives the bytes of a sound's file, which must outlive the device.
    using Files = std::function<std::span<const unsigned char>(std::string_view path)>;

    /// Throws std::runtime_error if there is no audio device.
    explicit MixerAudio(Files files);
    ~MixerAudio() override;

    Voice play(const Sound& sound, double volume, bool looping) override;
    void setVolume(Voice voice, double volume) override;
    void stopLooping(Voice voice) override;
    void stop(Voice voice) override;
    void setMasterVolume(double volume) override;
    void setPaused(bool paused) override;

private:
    static constexpr int kChannels = 32;
    static constexpr int kBufferFrames = 1024;

    struct Channel {
        Voice voice = 0;
        std::unique_ptr<OggStream> stream;
    };

    /// These two run on the audio thread.
    static void fill(int channel, void* samples, int bytes, void* self);
    static void limit(int channel, void* samples, int bytes, void* self);
    std::optional<int> channelOf(Voice voice) const;
    int freeChannel();
    void halt(int channel);

    Files files_;
    std::unique_ptr<SdlSubsystem> subsystem_;
    std::array<float, kBufferFrames * 2> zeros_{};
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> silence_;
    std::array<Channel, kChannels> channels_;
    Limiter limiter_;
    Voice latest_ = 0;
    std::atomic<bool> paused_ = false;
};

} // namespace gw
