/*
 * Changes the level of a sound and measures it with libebur128; each measurement feeds the whole
 * sound to a new meter, set up for that one question.
 */
#include "bake/sound/Audio.h"

#include <ebur128.h>

#include <algorithm>
#include <memory>

namespace gw::bake {
namespace {

constexpr double kMeterWindow = 0.4;

// Pads a short sound up to one window: 0.1 s is 4410 frames, so 13230 silent ones follow to make
// 17640. Without a full window there would be no loudness to report.
auto measure(const Audio& audio, int mode) {
    const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
    std::unique_ptr<ebur128_state, decltype(destroy)> meter(ebur128_init(2, kSampleRate, mode));
    ebur128_add_frames_float(meter.get(), audio.samples.data(), audio.frames());
    if (audio.frames() < framesIn(kMeterWindow)) {
        Audio silence;
        silence.resize(framesIn(kMeterWindow) - audio.frames());
        ebur128_add_frames_float(meter.get(), silence.samples.data(), silence.frames());
    }
    return meter;
}

} // namespace

void Audio::amplify(double decibels) {
    const float gain = gainOf(decibels);
    for (float& sample : samples)
        sample *= gain;
}

double Audio::loudness() const {
    double lufs = 0;
    ebur128_loudness_global(measure(*this, EBUR128_MODE_I).get(), &lufs);
    return lufs;
}

double Audio::truePeak() const {
    const auto meter = measure(*this, EBUR128_MODE_TRUE_PEAK);
    double left = 0, right = 0;
    ebur128_true_peak(meter.get(), 0, &left);
    ebur128_true_peak(meter.get(), 1, &right);
    // An amplitude of 1 gives 0 dB, 0.5 about -6 dB, and silence minus infinity.
    return 20 * std::log10(std::max(left, right));
}

} // namespace gw::bake
