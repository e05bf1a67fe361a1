#include "bake/sound/Mastering.h"

#include "bake/core/BakeError.h"
#include "bake/sound/Vorbis.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace gw::bake {
namespace {

constexpr double kPeakLimit = -1;
// Encoding moves peaks, so the limiter starts below the limit and steps down if that was not enough.
constexpr std::array kCeilings = {-2.0, -3.0, -4.5};
constexpr double kLoudnessTolerance = 0.5;
constexpr int kLimiterRounds = 6;
constexpr double kLimiterAttack = 0.002, kLimiterRelease = 0.05;
// The encoder smears an attack backwards, so a sound begins with a moment of silence.
constexpr double kLeadIn = 0.006, kFadeIn = 0.001;
constexpr double kFadeOutShare = 0.25, kLongestFadeOut = 0.5;

void fadeEnds(Audio& audio) {
    const size_t frames = audio.frames(), lead = framesIn(kLeadIn);
    audio.samples.insert(audio.samples.begin(), lead * 2, 0);
    audio.resize(frames);
    const double seconds = static_cast<double>(frames) / kSampleRate;
    const double fadeOut = std::min(seconds * kFadeOutShare, kLongestFadeOut);
    for (size_t i = 0; i < audio.samples.size(); ++i) {
        const double time = static_cast<double>(i) / 2 / kSampleRate;
        const double open =
            std::clamp(std::min((time - kLeadIn) / kFadeIn, (seconds - time) / fadeOut), 0.0, 1.0);
        audio.samples[i] *= static_cast<float>((1 - std::cos(open * std::numbers::pi)) / 2);
    }
}

// What rings on after the last beat is heard under the first. The seam goes just ahead of that beat.
Audio wrapped(const Audio& audio, size_t frames) {
    Audio loop;
    loop.resize(frames);
    for (size_t i = 0; i < audio.samples.size(); ++i)
        loop.samples[(i + framesIn(kLeadIn) * 2) % loop.samples.size()] += audio.samples[i];
    return loop;
}

// Dips the gain smoothly around each peak that is over the ceiling.
void limit(Audio& audio, double ceiling, bool loops) {
    const size_t frames = audio.frames();
    const float most = gainOf(ceiling);
    std::vector<float> gains(frames);
    for (size_t i = 0; i < frames; ++i)
        gains[i] =
            most / std::max({most, std::abs(audio.samples[i * 2]), std::abs(audio.samples[i * 2 + 1])});
    const auto spread = [&](double seconds, bool backwards) {
        const auto recovery = static_cast<float>(1 / (seconds * kSampleRate));
        float gain = 1;
        // A second lap carries the dips across a loop's seam.
        for (size_t i = 0; i < frames * (loops ? 2 : 1); ++i) {
            float& here = gains[backwards ? frames - 1 - i % frames : i % frames];
            here = gain = std::min(here, gain + (1 - gain) * recovery);
        }
    };
    spread(kLimiterRelease, false);
    spread(kLimiterAttack, true);
    for (size_t i = 0; i < audio.samples.size(); ++i)
        audio.samples[i] *= gains[i / 2];
}

} // namespace

std::string master(Audio mix, const Score& score) {
    if (score.loops())
        mix = wrapped(mix, framesIn(score.seconds()));
    else
        fadeEnds(mix);

    for (const double ceiling : kCeilings) {
        // Limiting costs loudness, which the next round makes up.
        for (int round = 0; round < kLimiterRounds; ++round) {
            const double missing = score.loudness() - mix.loudness();
            if (!std::isfinite(missing))
                throw BakeError("the sound is silent");
            if (round > 0 && std::abs(missing) < kLoudnessTolerance / 5)
                break;
            mix.amplify(missing);
            limit(mix, ceiling, score.loops());
        }
        std::string file = encodeVorbis(mix);
        const Audio heard = decodeVorbis(file);
        if (heard.truePeak() <= kPeakLimit &&
            std::abs(heard.loudness() - score.loudness()) <= kLoudnessTolerance)
            return file;
    }
    throw BakeError("cannot reach {} LUFS with peaks under {} dBTP", score.loudness(), kPeakLimit);
}

} // namespace gw::bake
