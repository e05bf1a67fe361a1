// A resonant two-pole filter in state-variable form, which stays stable while its frequency sweeps.
#pragma once

#include "bake/sound/Audio.h"

#include <numbers>

namespace gw::bake {

class Filter {
public:
    struct Output {
        double low, band, high;
    };

    void tune(double hertz, double q) {
        slope_ = std::tan(std::numbers::pi * hertz / kSampleRate);
        damping_ = 1 / q;
    }

    // The band output has a gain of 1 at its centre, whatever the resonance.
    Output pass(double input) {
        const double high = (input - (damping_ + slope_) * band_ - low_) / (1 + slope_ * (slope_ + damping_));
        const double band = band_ + slope_ * high, low = low_ + slope_ * band;
        band_ = band + slope_ * high;
        low_ = low + slope_ * band;
        return {low, band * damping_, high};
    }

private:
    double slope_ = 0, damping_ = 1, band_ = 0, low_ = 0;
};

} // namespace gw::bake
