// The module's source of chance. A seed gives the same draws on every platform, which the standard
// library's distributions do not promise.
#pragma once

#include <array>
#include <cstdint>

namespace gw::slotmath {

/// The 64-bit Mersenne twister, draw for draw the standard library's `mt19937_64`. Its own, as that one
/// refills its state with a branch on a random bit, which the processor guesses wrong half the time.
class Twister {
public:
    explicit Twister(std::uint64_t seed) {
        state_[0] = seed;
        for (int i = 1; i < kSize; ++i) {
            const std::uint64_t last = state_[i - 1];
            state_[i] = kSeedFactor * (last ^ (last >> 62)) + static_cast<std::uint64_t>(i);
        }
    }

    std::uint64_t operator()() {
        if (next_ == kSize)
            refill();
        std::uint64_t y = state_[next_++];
        y ^= (y >> 29) & 0x5555555555555555;
        y ^= (y << 17) & 0x71D67FFFEDA60000;
        y ^= (y << 37) & 0xFFF7EEE000000000;
        return y ^ (y >> 43);
    }

private:
    static constexpr int kSize = 312;
    static constexpr int kShift = 156;
    static constexpr std::uint64_t kSeedFactor = 6364136223846793005;
    static constexpr std::uint64_t kUpper = ~std::uint64_t{0} << 31;
    static constexpr std::uint64_t kTwist = 0xB5026F5AA96619E9;

    void refill() {
        const auto mix = [this](int at, int following, int shifted) {
            const std::uint64_t y = (state_[at] & kUpper) | (state_[following] & ~kUpper);
            state_[at] = state_[shifted] ^ (y >> 1) ^ (kTwist & (0 - (y & 1)));
        };
        int at = 0;
        for (; at < kSize - kShift; ++at)
            mix(at, at + 1, at + kShift);
        for (; at < kSize - 1; ++at)
            mix(at, at + 1, at + kShift - kSize);
        mix(kSize - 1, 0, kShift - 1);
        next_ = 0;
    }

    std::array<std::uint64_t, kSize> state_{};
    int next_ = kSize;
};

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    /// 0 to count - 1, each exactly as likely.
    int below(int count) {
        // The high half of 32 random bits times `count` is the result. Redrawing the 2^32 mod count
        // lowest remainders leaves every result with the same number of draws that lead to it.
        const auto range = static_cast<std::uint32_t>(count);
        for (;;) {
            const std::uint64_t product = (engine_() >> 32) * range;
            const auto remainder = static_cast<std::uint32_t>(product);
            if (remainder >= range || remainder >= (0U - range) % range)
                return static_cast<int>(product >> 32);
        }
    }

private:
    Twister engine_;
};

} // namespace gw::slotmath
