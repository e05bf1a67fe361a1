#pragma once

#include "platform/audio/AudioDevice.h"

#include <deque>
#include <string_view>

namespace gw {

/// A silent device that remembers what it was asked to play.
class RecordingAudio : public AudioDevice {
public:
    struct Played {
        std::string path;
        double volume = 1;
        bool looping = false;
        bool stopped = false;
    };

    /// Oldest first. Only the latest kMemory are kept, so that a long run does not grow.
    const std::deque<Played>& played() const { return played_; }
    static constexpr std::size_t kMemory = 4096;
    /// How many of them are the sound of this name ("spin_m"), or of this folder and name ("base/spin_m").
    int count(std::string_view name) const;
    void clear() { played_.clear(); }

    double masterVolume() const { return masterVolume_; }
    bool paused() const { return paused_; }

    Voice play(const Sound& sound, double volume, bool looping) override;
    void setVolume(Voice voice, double volume) override;
    void stopLooping(Voice voice) override;
    void stop(Voice voice) override;
    void setMasterVolume(double volume) override { masterVolume_ = volume; }
    void setPaused(bool paused) override { paused_ = paused; }

private:
    Played* find(Voice voice);

    std::deque<Played> played_;
    Voice latest_ = 0;
    double masterVolume_ = 1;
    bool paused_ = false;
};

} // namespace gw
