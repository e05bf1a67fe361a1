/*
 * Checks when sounds end, how loops fade, and how muting relates to the master volume, with no
 * real audio device. Time reaches the player in two ways: runtime.advance moves the stage on by
 * whole steps, while fadeFor calls the player's update directly. What was played is then read back
 * from RecordingAudio.
 */
#include "sounds/SoundController.h"

#include "platform/display/Stage.h"
#include "platform/runtime/VirtualRuntime.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

const Sound kHalfSecond{"sounds/game/half.ogg", 0.5s};

class SoundControllerTest : public testing::Test {
protected:
    void fadeFor(Seconds time) {
        for (Seconds passed{}; passed < time; passed += kStep)
            player.update(kStep.count());
    }
    // The volume is static and would otherwise carry over: the mute test leaves it at 0.3 for
    // whichever test runs next.
    void TearDown() override { SoundController::currentVolume = SoundController::kStartVolume; }

    // Declared first because the stage and the audio reference are both initialised from it.
    VirtualRuntime runtime;
    Stage stage{runtime};
    RecordingAudio& audio = runtime.audio();
    SoundController player;
};

TEST_F(SoundControllerTest, ReportsEachEndOnceAfterItsLengthEvenUnheard) {
    player.muteSound();
    int ends = 0;
    int silentEnds = 0;
    player.playSound(
        kHalfSecond, [&] { ++ends; }, 0);
    player.playSound({}, [&] { ++silentEnds; });

    // Half a second is 30 steps, so the end is due on the 30th and not on the 29th. The empty
    // sound reports its end too but never reaches the audio, which is why only one sound was
    // played.
    runtime.advance(stage, 29);
    EXPECT_EQ(ends, 0);
    runtime.advance(stage, 1);
    EXPECT_EQ(ends, 1);
    runtime.advance(stage, 100);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(silentEnds, 1);
    ASSERT_EQ(audio.played().size(), 1U);
    EXPECT_EQ(audio.played()[0].volume, 0);
    EXPECT_FALSE(audio.played()[0].stopped);
}

TEST_F(SoundControllerTest, AFadingLoopPlaysOutAndIsGoneAfterTwentySeconds) {
    const LoopPtr fading = startLoop(kHalfSecond);
    const LoopPtr steady = startLoop(kHalfSecond);
    player.fadeLoop(fading);
    EXPECT_FALSE(audio.played()[0].looping);

    // The fade is linear over 20 seconds: after 19.9 the volume is 0.1 / 20 = 0.005, and the next
    // 0.2 seconds carry it past the end.
    fadeFor(19.9s);
    EXPECT_NEAR(audio.played()[0].volume, 0.005, 0.002);
    EXPECT_EQ(player.loops().size(), 2U);
    fadeFor(0.2s);
    EXPECT_TRUE(audio.played()[0].stopped);
    EXPECT_EQ(player.loops(), std::vector{steady});
    EXPECT_EQ(audio.played()[1].volume, 1);

    // Both calls name a loop that is already gone, and neither may touch the one still playing.
    player.stopLoop(fading);
    player.fadeLoop(fading);
    EXPECT_TRUE(audio.played()[1].looping && !audio.played()[1].stopped);
}

TEST_F(SoundControllerTest, MuteAndVolumeSetTheMasterVolumeAndTheButtons) {
    const auto on = make();
    const auto off = make();
    player.muteOn = on;
    player.muteOff = off;
    EXPECT_EQ(audio.masterVolume(), 1);
    player.muteSound();
    EXPECT_EQ(audio.masterVolume(), 0);
    // The second call unmutes, to 0.5 rather than to the 1 that the audio began with.
    player.muteSound();
    EXPECT_EQ(audio.masterVolume(), 0.5);

    player.setVolume(0);
    EXPECT_TRUE(player.isMuted && !on->visible && off->visible);
    player.setVolume(0.3);
    EXPECT_TRUE(!player.isMuted && on->visible && !off->visible);
    EXPECT_EQ(audio.masterVolume(), 0.3);
}

} // namespace
} // namespace gw
