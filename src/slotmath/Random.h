// The module's source of chance. A seed gives the same draws on every platform, which the standard
// library's distributions do not promise.
#pragma once

#include <cstdint>
#include <random>

namespace gw::slotmath {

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
    std::mt19937_64 engine_;
};

} // namespace gw::slotmath
