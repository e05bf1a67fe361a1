#include "slotmath/Random.h"

#include <gtest/gtest.h>

#include <random>

namespace gw {
namespace {

// The maths notes give figures for seeds; the draws behind them are those of the standard engine.
TEST(Random, TheTwisterDrawsAsTheStandardEngineDoes) {
    for (const std::uint64_t seed : {0ULL, 1ULL, 5489ULL, 0x9E3779B97F4A7C15ULL, ~0ULL}) {
        std::mt19937_64 standard(seed);
        slotmath::Twister twister(seed);
        // Past several refills of the state, each 312 draws long.
        for (int draw = 0; draw < 2000; ++draw)
            ASSERT_EQ(twister(), standard()) << "seed " << seed << ", draw " << draw;
    }
}

} // namespace
} // namespace gw
