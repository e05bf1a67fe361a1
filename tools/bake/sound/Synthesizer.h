// Plays the tracks whose instrument is a wave: rumbles, whooshes, cracks, animal calls and voices.
// The signal runs from the oscillator through drive, vowels and filters to the envelope.
#pragma once

#include "bake/sound/Filter.h"
#include "bake/sound/Track.h"

#include <array>
#include <random>

namespace gw::bake {

class Synthesizer {
public:
    // The same seed gives the same noise.
    static Audio play(const Track& track, unsigned seed);

private:
    enum class Wave { Sine, Saw, Noise, Crackle };
    static constexpr size_t kFormants = 4;

    Synthesizer(const Settings& settings, unsigned seed);
    void addNote(const Note& note, Audio& audio);
    void tuneFilters(double position);
    double oscillate(double hertz, double brightness);
    double shape(double sample);
    double noise();

    const Settings& settings_;
    std::mt19937 random_;
    Wave wave_;
    double fm_, ratio_, breath_, drive_;
    bool hasLowpass_, hasBandpass_;
    std::array<Curve, kFormants> formantCurves_;

    double cycles_ = 0;
    Filter lowpass_, bandpass_;
    std::array<Filter, kFormants> formants_;
};

} // namespace gw::bake
