#pragma once

#include "platform/runtime/Time.h"

#include <algorithm>

namespace gw {

/// Turns real time into whole steps, whatever the display's rate.
class Pacer {
public:
    /// After a longer frame than this the game falls behind rather than jump ahead.
    static constexpr int kMostSteps = 5;

    /// The steps that have fallen due.
    int pass(Seconds time) {
        owed_ = std::min(owed_ + time / kStep, static_cast<double>(kMostSteps));
        const int steps = static_cast<int>(owed_);
        owed_ -= steps;
        return steps;
    }

    Seconds untilNextStep() const { return kStep * (1 - owed_); }

private:
    /// In steps.
    double owed_ = 0;
};

} // namespace gw
