#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace gw {

/// Turns a mix down while its sounds add up to more than the speaker can take, and leaves it alone otherwise.
class Limiter {
public:
    /// -1 dB, the highest peak that a single sound is baked with.
    static constexpr float kCeiling = 0.89F;

    /// Both sides of a stereo frame share one gain, so that nothing moves between the speakers.
    void apply(std::span<float> samples) {
        for (std::size_t left = 0; left + 1 < samples.size(); left += 2) {
            peak_ =
                std::max({peak_ * kDecay, std::abs(samples[left]), std::abs(samples[left + 1]), kCeiling});
            samples[left] *= kCeiling / peak_;
            samples[left + 1] *= kCeiling / peak_;
        }
    }

private:
    /// For each frame: 6 dB in about a third of a second, too slow to follow the waves of a bass note.
    static constexpr float kDecay = 0.99995F;

    float peak_ = kCeiling;
};

} // namespace gw
