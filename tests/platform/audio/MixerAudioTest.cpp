#include "platform/audio/MixerAudio.h"

#include "audio/Tone.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace gw {
namespace {

const Sound kTone{"tone", 0.1s};

/// Listens to what the mixer sends to a device that discards it.
class MixerAudioTest : public testing::Test {
protected:
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        audio.emplace([this](std::string_view) { return std::span(file); });
        Mix_SetPostMix(listen, this);
    }
    void TearDown() override { Mix_SetPostMix(nullptr, nullptr); }

    static void listen(void* self, Uint8* bytes, int size) {
        auto& test = *static_cast<MixerAudioTest*>(self);
        const std::span samples(reinterpret_cast<const std::int16_t*>(bytes), size / sizeof(std::int16_t));
        test.peak = *std::max_element(samples.begin(), samples.end());
        ++test.buffers;
        test.buffers.notify_all();
    }

    /// As a share of the tone's own, once the tone would have played through twice.
    double loudness() {
        for (int waited = 0; waited < 10; ++waited)
            buffers.wait(buffers);
        return peak / tone::kAmplitude;
    }

    const std::vector<unsigned char> file = tone::toneFile(tone::kRate);
    std::atomic<int> peak = 0;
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
    EXPECT_NEAR(loudness(), 0.2, 0.03);
    audio->stopLooping(loop);
    EXPECT_EQ(loudness(), 0);
}

TEST_F(MixerAudioTest, ACrowdOfSoundsDoesNotPushALoopOut) {
    const auto loop = audio->play(kTone, 1, true);
    for (int crowd = 0; crowd < 100; ++crowd)
        audio->play(kTone, 0.1, false);
    EXPECT_NEAR(loudness(), 1, 0.12);
    audio->stop(loop);
    EXPECT_EQ(loudness(), 0);
}

} // namespace
} // namespace gw
