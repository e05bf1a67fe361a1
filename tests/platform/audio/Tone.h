// A sound whose every sample is known.
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <numbers>
#include <sndfile.h>
#include <unistd.h>

namespace gw::tone {

inline constexpr int kRate = 44100;
inline constexpr int kToneFrames = kRate / 10;
inline constexpr double kAmplitude = 0.5;

inline double toneAt(int frame, int rate) {
    return kAmplitude * std::sin(2 * std::numbers::pi * 200 * frame / rate);
}

/// A tenth of a second in mono: whole waves, so that its loop is one endless tone.
inline std::vector<unsigned char> toneFile(int rate) {
    const std::string path = testing::TempDir() + "tone" + std::to_string(getpid()) + ".ogg";
    SF_INFO info{.samplerate = rate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* out = sf_open(path.c_str(), SFM_WRITE, &info);
    for (int frame = 0; frame < rate / 10; ++frame) {
        const auto sample = toneAt(frame, rate);
        sf_write_double(out, &sample, 1);
    }
    sf_close(out);
    std::ifstream in(path, std::ios::binary);
    std::filesystem::remove(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace gw::tone
