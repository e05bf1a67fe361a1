#pragma once

#include <cstdint>

namespace gw {

/// A small, fast stream of random numbers (SplitMix64) that a seed replays on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    /// Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    /// Uniform in 0 to count - 1.
    int below(int count) { return static_cast<int>(unit() * count); }
    double between(double low, double high) { return low + unit() * (high - low); }

private:
    std::uint64_t state_;
};

} // namespace gw
