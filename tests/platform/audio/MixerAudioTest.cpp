/*
 * Measures what MixerAudio really puts out, through SDL_mixer's post-mix callback. listen stores
 * the peak and mean level of each buffer in atomics and raises a counter; loudness sleeps on that
 * counter, then reads the latest peak.
 */
#include "platform/audio/MixerAudio.h"

#include "audio/Tone.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <numeric>

namespace gw {
namespace {

const Sound kTone{"tone", 0.1s};

/// Listens to what the mixer sends to a device that discards it.
class MixerAudioTest : public testing::Test {
protected:
    void SetUp() override {
        // Has to come before the audio device is opened. The override priority also beats a driver
        // set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        audio.emplace([this](std::string_view) { return std::span(file); });
        Mix_SetPostMix(listen, this);
    }
    // The callback writes to this object's members, so it is unhooked before they are destroyed.
    void TearDown() override { Mix_SetPostMix(nullptr, nullptr); }

    static void listen(void* self, Uint8* bytes, int size) {
        auto& test = *static_cast<MixerAudioTest*>(self);
        const std::span samples(reinterpret_cast<const float*>(bytes), size / sizeof(float));
        test.peak = *std::max_element(samples.begin(), samples.end());
        const auto addLevel = [](float sum, float sample) { return sum + std::abs(sample); };
        test.mean = std::accumulate(samples.begin(), samples.end(), 0.0F, addLevel) / samples.size();
        // Raised last, so a waiter that sees the new count also sees this buffer's levels.
        ++test.buffers;
        test.buffers.notify_all();
    }

    /// As a share of the tone's own, once the tone would have played through twice.
    double loudness() {
        for (int waited = 0; waited < 10; ++waited)
            buffers.wait(buffers);
        return peak / tone::kAmplitude;
    }

    // Declared before audio, which is handed a view of these bytes, so that audio is destroyed
    // first.
    const std::vector<unsigned char> file = tone::toneFile(tone::kRate);
    std::atomic<float> peak = 0;
    std::atomic<float> mean = 0;
    std::atomic<int> buffers = 0;
    std::optional<MixerAudio> audio;
};

TEST_F(MixerAudioTest, ALoopFollowsBothVolumesAndThePause) {
    audio->setPaused(true);
    const auto loop = audio->play(kTone, 0.5, true);
    EXPECT_EQ(loudness(), 0);
    audio->setPaused(false);
    EXPECT_NEAR(loudness(), 0.5, 0.06);
    audio->setVolume(loop, 0.8);
    audio->setMasterVolume(0.25);
    // The sound's volume and the master volume multiply: 0.8 * 0.25 = 0.2.
    EXPECT_NEAR(loudness(), 0.2, 0.03);
    audio->stopLooping(loop);
    EXPECT_EQ(loudness(), 0);
}

TEST_F(MixerAudioTest, ACrowdOfSoundsDoesNotPushALoopOut) {
    const auto loop = audio->play(kTone, 1, true);
    for (int crowd = 0; crowd < 100; ++crowd)
        audio->play(kTone, 0.01, false);
    // The short sounds have ended by now, so a level near 1 is the loop's own.
    EXPECT_NEAR(loudness(), 1, 0.12);
    audio->stop(loop);
    EXPECT_EQ(loudness(), 0);
}

TEST_F(MixerAudioTest, SoundsThatAddUpBeyondFullScaleAreTurnedDownNotCutOff) {
    audio->setPaused(true);
    for (int crowd = 0; crowd < 8; ++crowd)
        audio->play(kTone, 1, true);
    audio->setPaused(false);
    // Multiplying by the amplitude undoes the division in loudness and gives the raw peak.
    EXPECT_NEAR(loudness() * tone::kAmplitude, Limiter::kCeiling, 0.08);
    // A sine's mean level is 2 / pi of its peak; with its tops cut off it would be near 1.
    EXPECT_NEAR(mean / peak, 2 / std::numbers::pi, 0.04);
}

} // namespace
} // namespace gw
