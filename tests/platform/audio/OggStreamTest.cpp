/*
 * Plays a known tone through an OggStream and measures how far the stereo output strays from it.
 * Successive reads continue one stream, so the order of reads within a test matters. worstError
 * counts from frame zero on each call, which fits because the earlier reads end on whole waves.
 */
#include "platform/audio/OggStream.h"

#include "audio/Tone.h"

namespace gw {
namespace {

using namespace tone;

/// The largest difference from the tone for the first frames, and from silence for the rest.
double worstError(OggStream& stream, int toneFrames, int silentFrames) {
    // The 9999 makes a sample that read leaves unwritten show up as a huge error.
    std::vector<float> samples(static_cast<std::size_t>(toneFrames + silentFrames) * 2, 9999);
    stream.read(samples);
    double worst = 0;
    for (int at = 0; at < std::ssize(samples); ++at)
        worst = std::max(worst, std::abs(samples[at] - (at / 2 < toneFrames ? toneAt(at / 2, kRate) : 0)));
    return worst / kAmplitude;
}

TEST(OggStream, LoopsWithoutAGapUntilToldToPlayOut) {
    const auto file = toneFile(kRate);
    OggStream stream(file, kRate, true);
    EXPECT_LT(worstError(stream, kToneFrames * 5 / 2, 0), 0.15);

    stream.looping = false;
    EXPECT_LT(worstError(stream, kToneFrames / 2, 500), 0.15);
    // The read that runs out of sound does not yet count as the end; the next one, silent
    // throughout, does.
    EXPECT_FALSE(stream.ended());
    EXPECT_EQ(worstError(stream, 0, 500), 0);
    EXPECT_TRUE(stream.ended());
}

TEST(OggStream, AStoppedSoundFadesWithinOneReadAndOneThatNeverBeganStaysSilent) {
    const auto file = toneFile(kRate);
    OggStream playing(file, kRate, true);
    std::vector<float> samples(kToneFrames * 2);
    playing.read(samples);
    playing.stop();
    playing.read(samples);
    // These 500 samples are 250 frames, more than one wave of 220.5, so a crest must be among
    // them.
    EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + 500), 0.8 * kAmplitude);
    EXPECT_LT(*std::max_element(samples.end() - 500, samples.end()), 0.1 * kAmplitude);
    EXPECT_EQ(worstError(playing, 0, 100), 0);
    EXPECT_TRUE(playing.ended());

    OggStream waiting(file, kRate, true);
    waiting.stop();
    EXPECT_EQ(worstError(waiting, 0, 100), 0);
}

TEST(OggStream, KeepsThePitchOfAnotherRate) {
    // The 2205 frames at half the rate must come out as 4410.
    const auto file = toneFile(kRate / 2);
    OggStream stream(file, kRate, true);
    EXPECT_LT(worstError(stream, kToneFrames * 2, 0), 0.15);
}

TEST(OggStream, ABrokenOrMissingFileIsSilentAndEndsEvenAsALoop) {
    for (const auto& file : {std::vector<unsigned char>(), std::vector<unsigned char>(100, 'x')}) {
        OggStream stream(file, kRate, true);
        EXPECT_EQ(worstError(stream, 0, 100), 0);
        EXPECT_TRUE(stream.ended());
    }
}

} // namespace
} // namespace gw
