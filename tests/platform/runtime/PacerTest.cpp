/*
 * Checks that elapsed time turns into sixty steps a second, with fractions carried between frames
 * and long gaps cut short.
 */
#include "platform/runtime/Pacer.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(Pacer, StepsSixtyTimesASecondAtAnyFrameRate) {
    for (const int rate : {24, 60, 75, 144}) {
        Pacer pacer;
        int steps = 0;
        for (int frame = 0; frame < rate * 10; ++frame)
            steps += pacer.pass(1.0s / rate);
        EXPECT_NEAR(steps, 600, 1) << rate;
    }
}

TEST(Pacer, ForgetsMostOfALongFrame) {
    Pacer pacer;
    // Nothing of the minute carries over: a quarter step later, three quarters still remain.
    EXPECT_EQ(pacer.pass(1min), Pacer::kMostSteps);
    EXPECT_EQ(pacer.pass(kStep / 4), 0);
    EXPECT_NEAR(pacer.untilNextStep() / kStep, 0.75, 1e-9);
}

} // namespace
} // namespace gw
