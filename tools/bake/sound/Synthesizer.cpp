/*
 * Computes the samples of wave tracks directly, one note at a time, and adds them into a shared
 * stereo buffer. Each note gets a Synthesizer of its own, so phase, filter memory and random
 * numbers start afresh. Within a note, addNote moves pitch and filters at control steps, and for
 * each frame sends an oscillator sample through shape and scales it by the envelope.
 */
#include "bake/sound/Synthesizer.h"

#include "bake/core/BakeError.h"

#include <algorithm>
#include <utility>

namespace gw::bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestHertz = 18000;
// Pitch and filters move once in this many frames.
constexpr size_t kControlFrames = 16;
// How far the rough pitch moves towards a new random value at each such step.
constexpr double kRoughness = 0.12;

// The resonances of a man's throat, in hertz; `m` is a closed mouth.
const std::map<char, std::array<double, 4>> kVowels = {
    {'a', {750, 1180, 2500, 3400}}, {'e', {520, 1800, 2500, 3400}}, {'i', {300, 2250, 2950, 3500}},
    {'o', {480, 820, 2450, 3300}},  {'u', {320, 720, 2300, 3200}},  {'m', {230, 600, 2100, 3000}}};
// Alternate signs keep the valleys between formants from cancelling.
constexpr std::array kFormantGains = {1.0, -0.9, 0.5, -0.3};
constexpr std::array kFormantQs = {5.0, 8.0, 12.0, 14.0};

// Rounds off the jump of a saw, which would otherwise fold back as harsh tones.
double smoothedSaw(double phase, double step) {
    // Within one step of the jump the two squares bend the line towards zero, so both sides meet
    // there: at phase 0 the raw -1 becomes -1 + 1 = 0. Elsewhere both terms are 0.
    const double after = std::max(0.0, 1 - phase / step), before = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

} // namespace

Audio Synthesizer::play(const Track& track, unsigned seed) {
    Audio audio;
    // Counting the seed up gives the notes of a track different noise, yet the same noise on every
    // run.
    for (const Note& note : track.notes)
        Synthesizer(track.settings, seed++).addNote(note, audio);
    return audio;
}

// Only a reference to the settings is kept, so they must outlive the synthesizer; in play the
// track holds them.
Synthesizer::Synthesizer(const Settings& settings, unsigned seed)
    : settings_(settings), random_(seed), fm_(settings.number("fm", 0)), ratio_(settings.number("ratio", 1)),
      breath_(settings.number("breath", 0)), drive_(settings.number("drive", 0)),
      hasLowpass_(settings.has("lowpass")), hasBandpass_(settings.has("bandpass")) {
    static const std::map<std::string, Wave> kWaves = {
        {"sine", Wave::Sine}, {"saw", Wave::Saw}, {"noise", Wave::Noise}, {"crackle", Wave::Crackle}};
    if (!kWaves.contains(settings.word("wave")))
        throw BakeError("there is no wave \"{}\"", settings.word("wave"));
    wave_ = kWaves.at(settings.word("wave"));
    // Each vowel adds one point to each formant curve, so "ai" makes the first resonance glide
    // from 750 to 300 hertz. Without vowels the curves stay empty, which tuneFilters and shape
    // take as the sign to skip the formants.
    for (const char vowel : settings.word("vowels")) {
        if (!kVowels.contains(vowel))
            throw BakeError("there is no vowel \"{}\"", vowel);
        for (size_t i = 0; i < kFormants; ++i)
            formantCurves_[i].points.push_back(kVowels.at(vowel)[i] * settings.number("throat", 1));
    }
}

// The key sets the pitch only if "hz" is absent: key 69 gives 440 hertz and key 57 gives 220.
void Synthesizer::addNote(const Note& note, Audio& audio) {
    const Curve pitch = settings_.curve("hz", 440 * std::exp2((note.key - 69) / 12.0)),
                bend = settings_.curve("bend", 0), amp = settings_.curve("amp", 1),
                vibrato = settings_.curve("vibrato", 0), tremolo = settings_.curve("tremolo", 0),
                rate = settings_.curve("rate", 6);
    const double attack = settings_.number("attack", 0.002), release = settings_.number("release", 0.02),
                 decay = settings_.number("decay", HUGE_VAL), rough = settings_.number("rough", 0),
                 strength = std::pow(note.velocity / 127, 2);
    const size_t first = framesIn(note.start), frames = framesIn(note.length);
    // The buffer only grows, so a short note after a long one cuts nothing off.
    audio.resize(std::max(audio.frames(), first + frames));

    double hertz = 0, wobbleCycles = 0, wander = 0;
    for (size_t frame = 0; frame < frames; ++frame) {
        const double time = static_cast<double>(frame) / kSampleRate, position = time / note.length;
        // The cycles are summed up frame by frame, because multiplying the time by a changing rate
        // would make the phase jump.
        wobbleCycles += rate.at(position) / kSampleRate;
        const double wobble = std::sin(kTurn * wobbleCycles);
        // Frame 0 is a control step too, so pitch and filters are set before the first sample is
        // made.
        if (frame % kControlFrames == 0) {
            // Dividing by the root keeps the spread of the wander nearly the same, about 0.4, when
            // kRoughness changes; only its speed differs.
            wander += (noise() / std::sqrt(kRoughness) - wander) * kRoughness;
            const double semitones = bend.at(position) + vibrato.at(position) * wobble + rough * wander;
            hertz = std::min(pitch.geometricAt(position) * std::exp2(semitones / 12), kHighestHertz);
            tuneFilters(position);
        }
        const double fading = std::exp(-time / decay);
        // The release lies inside the note: with a length of 0.5 and a release of 0.02 the fall
        // begins at 0.48 seconds. The smallest of the three terms wins, so a very short note may
        // never reach full level. A tremolo of 1 swings the level between 0 and full.
        const double envelope = std::min({1.0, time / attack, (note.length - time) / release}) * fading *
                                amp.at(position) * (1 - tremolo.at(position) * (1 - wobble) / 2);
        const auto sample = static_cast<float>(shape(oscillate(hertz, fading)) * envelope * strength);
        audio.samples[(first + frame) * 2] += sample;
        audio.samples[(first + frame) * 2 + 1] += sample;
    }
}

// Lowpass and bandpass are tuned even if the instrument lacks them; shape decides whether they are
// heard.
void Synthesizer::tuneFilters(double position) {
    const double q = settings_.number("q", 0.7);
    lowpass_.tune(settings_.curve("lowpass", kHighestHertz).geometricAt(position), q);
    bandpass_.tune(settings_.curve("bandpass", kHighestHertz).geometricAt(position), q);
    if (!formantCurves_[0].points.empty())
        for (size_t i = 0; i < kFormants; ++i)
            formants_[i].tune(formantCurves_[i].geometricAt(position), kFormantQs[i]);
}

double Synthesizer::oscillate(double hertz, double brightness) {
    const double step = hertz / kSampleRate;
    cycles_ += step;
    switch (wave_) {
    case Wave::Sine: // A struck thing loses its overtones first.
        // The modulation depth follows the note's decay, so a fading note ends as nearly a plain
        // sine.
        return std::sin(kTurn * cycles_ + fm_ * brightness * std::sin(kTurn * cycles_ * ratio_));
    case Wave::Saw:
        return smoothedSaw(cycles_ - std::floor(cycles_), step);
    case Wave::Crackle: // So many random ticks a second.
        // The size of the noise is spread evenly from 0 to 1, so it falls below hertz /
        // kSampleRate about hertz times a second. A second draw sets the height of the tick.
        return std::abs(noise()) < step ? 8 * noise() : 0;
    case Wave::Noise:
        break;
    }
    return noise();
}

// The order matters: breath is distorted along with the wave, and the filters then also soften the
// overtones that the drive adds.
double Synthesizer::shape(double sample) {
    if (breath_ > 0)
        sample += breath_ * noise();
    if (drive_ > 0)
        sample = std::tanh(sample * drive_);
    if (!formantCurves_[0].points.empty()) {
        // The formants work side by side on the same source and are summed, whereas bandpass and
        // lowpass follow one after the other.
        const double source = std::exchange(sample, 0);
        for (size_t i = 0; i < kFormants; ++i)
            sample += formants_[i].pass(source).band * kFormantGains[i];
    }
    if (hasBandpass_)
        sample = bandpass_.pass(sample).band;
    return hasLowpass_ ? lowpass_.pass(sample).low : sample;
}

// From -1 to 1. The standard distributions differ between libraries; the engine does not.
double Synthesizer::noise() {
    // Roughness, breath, noise waves and crackle draw from one sequence, so an added or dropped
    // call changes all noise after it.
    return static_cast<double>(random_()) / std::mt19937::max() * 2 - 1;
}

} // namespace gw::bake
