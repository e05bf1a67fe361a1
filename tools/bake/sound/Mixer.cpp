/*
 * Turns a score into one stereo sum. Each track is played on its own, by the sound font if it
 * names a program and otherwise by the synthesizer, then measured, brought to a common loudness,
 * panned and added. The room and the rumble filter work on the finished sum, in that order, so the
 * echoes are filtered too.
 */
#include "bake/sound/Mixer.h"

#include "bake/core/BakeError.h"
#include "bake/sound/Synthesizer.h"

#include <optional>

namespace gw::bake {
namespace {

constexpr double kTrackLoudness = -24;
constexpr double kTailSeconds = 3;
constexpr unsigned kSeedsPerTrack = 10000;
// Below this there is nothing that a small speaker could play, only lost headroom.
constexpr double kLowestHertz = 40;

// The cave: echoes of unrelated lengths, in frames, that feed each other and lose their treble.
constexpr std::array<size_t, 8> kEchoes = {887, 1153, 1427, 1721, 2063, 2399, 2777, 3187};
constexpr double kRoomSeconds = 1.4; // to fall by 60 dB
constexpr float kRoomTreble = 0.55F;

// Each line is a ring that is read and then overwritten at the same index, so a value returns
// after as many frames as the line is long. The gain per trip makes all lines fade at one rate:
// 887 frames are 0.02 s and lose 0.86 dB, 3187 are 0.072 s and lose 3.1 dB.
void addRoom(Audio& audio, float share) {
    struct Echo {
        std::vector<float> line;
        float gain = 0, output = 0;
    };
    std::vector<Echo> echoes;
    for (const size_t frames : kEchoes)
        echoes.push_back({std::vector<float>(frames),
                          gainOf(-60.0 * static_cast<double>(frames) / kSampleRate / kRoomSeconds)});
    for (size_t frame = 0; frame < audio.frames(); ++frame) {
        float* stereo = &audio.samples[frame * 2];
        const float input = (stereo[0] + stereo[1]) / 4;
        float sum = 0;
        for (Echo& echo : echoes) {
            // A one-pole lowpass, which dulls an echo a little more on each trip.
            echo.output += (echo.line[frame % echo.line.size()] * echo.gain - echo.output) * kRoomTreble;
            sum += echo.output;
        }
        // A Householder reflection spreads every echo over all lines and keeps the energy.
        for (size_t i = 0; i < echoes.size(); ++i) {
            Echo& echo = echoes[i];
            // The lines are written in a second loop because each needs the sum of all the
            // outputs.
            echo.line[frame % echo.line.size()] =
                (i & 2 ? input : -input) + echo.output - sum * 2 / kEchoes.size();
            // Even lines are heard on the left and odd ones on the right, which makes the room
            // wide.
            stereo[i % 2] += echo.output * share;
        }
    }
}

void cutRumble(Audio& audio) {
    // One filter for each channel, as the samples alternate and a filter remembers its past input.
    std::array<Filter, 2> filters;
    for (Filter& filter : filters)
        filter.tune(kLowestHertz, std::numbers::sqrt2 / 2);
    for (size_t i = 0; i < audio.samples.size(); ++i)
        audio.samples[i] = static_cast<float>(filters[i % 2].pass(audio.samples[i]).high);
}

void addTrack(Audio& sum, const Audio& part, const Track& track) {
    const double loudness = part.loudness();
    if (!std::isfinite(loudness))
        throw BakeError("it is silent");
    // A track that measures -30 LUFS with a level of 6 gets -24 + 6 + 30 = 12 dB, a gain of about
    // 4.
    const float gain = gainOf(kTrackLoudness + track.settings.number("level", 0) - loudness);
    const Curve pan = track.settings.curve("pan", 0);
    // The pan curve spans the time from the first note's start to the last note's end, and holds
    // its end values outside it.
    const double start = track.notes.front().start,
                 span = track.notes.back().start + track.notes.back().length - start;
    for (size_t frame = 0; frame < std::min(part.frames(), sum.frames()); ++frame) {
        const auto side =
            static_cast<float>(pan.at((static_cast<double>(frame) / kSampleRate - start) / span));
        // The squares of the two factors add up to 2 at any pan, so the power stays even: 1 and 1
        // in the middle, 0 and 1.41 at the far right.
        sum.samples[frame * 2] += part.samples[frame * 2] * gain * std::sqrt(1 - side);
        sum.samples[frame * 2 + 1] += part.samples[frame * 2 + 1] * gain * std::sqrt(1 + side);
    }
}

} // namespace

Audio mix(const Score& score, SoundFont& font) {
    if (score.tracks().empty())
        throw BakeError("there are no tracks");
    Audio sum;
    sum.resize(framesIn(score.seconds() + (score.loops() ? kTailSeconds : 0)));
    // Made for the first sampled track and then reused, so a score that is all synthesized loads
    // no sound font.
    std::optional<SoundFont::Player> player;
    unsigned number = 0;
    for (const Track& track : score.tracks()) {
        blaming(fmt::format("track {}", ++number), [&] {
            const bool sampled = track.settings.has("program");
            if (sampled && !player)
                player.emplace(font);
            // The number has already gone up by now, so the first track's seed is 10000 and the
            // second's 20000.
            addTrack(sum, sampled ? player->play(track) : Synthesizer::play(track, number * kSeedsPerTrack),
                     track);
        });
    }
    if (const double room = score.settings().number("room", 0); room > 0)
        addRoom(sum, static_cast<float>(room));
    cutRumble(sum);
    return sum;
}

} // namespace gw::bake
