// A stretch of stereo sound, with the meters that judge it.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace gw::bake {

constexpr int kSampleRate = 44100;

inline size_t framesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

inline float gainOf(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

struct Audio {
    // Left and right in turn; full scale is 1.
    std::vector<float> samples;

    size_t frames() const { return samples.size() / 2; }
    void resize(size_t frames) { samples.resize(frames * 2); }
    void amplify(double decibels);

    // Integrated loudness in LUFS; minus infinity for silence. A sound that is shorter than the meter's
    // window is measured with silence after it.
    double loudness() const;
    // In dBTP.
    double truePeak() const;
};

} // namespace gw::bake
