#include "platform/audio/OggStream.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <numbers>
#include <sndfile.h>
#include <unistd.h>

namespace gw {
namespace {

constexpr int kRate = 44100;
constexpr int kToneFrames = kRate / 10;
constexpr double kAmplitude = 16000;

double toneAt(int frame, int rate) {
    return kAmplitude * std::sin(2 * std::numbers::pi * 200 * frame / rate);
}

/// A tenth of a second in mono: whole waves, so that its loop is one endless tone.
std::vector<unsigned char> toneFile(int rate) {
    const std::string path = testing::TempDir() + "tone" + std::to_string(getpid()) + ".ogg";
    SF_INFO info{.samplerate = rate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* out = sf_open(path.c_str(), SFM_WRITE, &info);
    for (int frame = 0; frame < rate / 10; ++frame) {
        const auto sample = static_cast<short>(toneAt(frame, rate));
        sf_write_short(out, &sample, 1);
    }
    sf_close(out);
    std::ifstream in(path, std::ios::binary);
    std::filesystem::remove(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The largest difference from the tone for the first frames, and from silence for the rest.
double worstError(OggStream& stream, int toneFrames, int silentFrames) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(toneFrames + silentFrames) * 2, 9999);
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
    EXPECT_FALSE(stream.ended());
    EXPECT_EQ(worstError(stream, 0, 500), 0);
    EXPECT_TRUE(stream.ended());
}

TEST(OggStream, KeepsThePitchOfAnotherRate) {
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
