/*
 * Plays a track's notes on a FluidSynth synthesizer and collects the sound block by block. A
 * Player owns one synthesizer with the font loaded, and uses channel 0 for its tracks. Beside the
 * players in use, the font has a keeper that never plays: it only holds presets selected, so their
 * samples stay loaded between tracks. The mutex guards the keeper and the setting up of players.
 */
#include "bake/sound/SoundFont.h"

#include "bake/core/BakeError.h"
#include "bake/core/Files.h"

namespace gw::bake {
namespace {

constexpr const char* kFile = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int kChannels = 64;
// FluidSynth takes events between blocks of this size.
constexpr int kBlockFrames = 64;
constexpr double kLongestRelease = 3;
constexpr int kBendRange = 24, kBendCentre = 8192;
constexpr int kExpressionController = 11;

} // namespace

std::string SoundFont::fingerprint() {
    std::error_code missing;
    // Taking an error code keeps a missing file from throwing here.
    return fmt::format("{} {} {}", kFile, fs::file_size(kFile, missing), fluid_version_str());
}

// With dynamic loading, samples are let go once no channel has their preset selected. The keeper's
// channels prevent that, and sparing the samples a reload saves unpacking them again.
void SoundFont::keepUnpacked(std::pair<int, int> preset) {
    const std::lock_guard lock(mutex_);
    if (!keeper_)
        keeper_ = std::make_unique<Player>(*this);
    // The size is read before the insertion, so presets take channels 0, 1, 2 and on. The 65th
    // goes back to channel 0 and displaces the first.
    const auto [kept, isNew] = keptChannels_.emplace(preset, keptChannels_.size() % kChannels);
    if (isNew)
        keeper_->select(kept->second, preset);
}

SoundFont::Player::Player(SoundFont& font)
    : font_(font), settings_(nullptr, delete_fluid_settings), synth_(nullptr, delete_fluid_synth) {
    // The library sets itself up on first use, without a lock of its own.
    const std::lock_guard lock(font.mutex_);
    // All settings are made before the synthesizer, which reads them when it is created.
    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings_.get(), "synth.gain", 1);
    fluid_settings_setint(settings_.get(), "synth.midi-channels", kChannels);
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
        fluid_settings_setint(settings_.get(), off, 0);
    synth_.reset(new_fluid_synth(settings_.get()));
    if (synth_)
        fontId_ = fluid_synth_sfload(synth_.get(), kFile, 0);
    if (fontId_ == FLUID_FAILED)
        throw BakeError("cannot load {}; scripts/setup installs it", kFile);
}

void SoundFont::Player::select(int channel, std::pair<int, int> preset) {
    if (fluid_synth_program_select(synth_.get(), channel, fontId_, preset.first, preset.second) != FLUID_OK)
        throw BakeError("the sound font has no program {} in bank {}", preset.second, preset.first);
}

Audio SoundFont::Player::play(const Track& track) {
    const std::pair preset(static_cast<int>(track.settings.number("bank", 0)),
                           static_cast<int>(track.settings.number("program", 0)));
    font_.keepUnpacked(preset);
    select(0, preset);
    fluid_synth_t* synth = synth_.get();
    fluid_synth_pitch_wheel_sens(synth, 0, kBendRange);
    const Curve bend = track.settings.curve("bend", 0), amp = track.settings.curve("amp", 1);

    Audio audio;
    std::map<int, double> releaseTimes;
    size_t started = 0;
    // Time is computed from the frames written, so it does not drift. After the last note is let
    // go, the loop runs until no voice sounds, or for 3 s at most.
    for (double now = 0, lastHeld = 0; now < lastHeld + kLongestRelease;
         now = static_cast<double>(audio.frames()) / kSampleRate) {
        // Releases come before new notes, so a key that ends just as it is struck again is not cut
        // off by its own earlier release.
        std::erase_if(releaseTimes, [&](const auto& held) {
            if (held.second <= now)
                fluid_synth_noteoff(synth, 0, held.first);
            return held.second <= now;
        });
        for (; started < track.notes.size() && track.notes[started].start <= now; ++started) {
            const Note& note = track.notes[started];
            fluid_synth_noteon(synth, 0, note.key, static_cast<int>(note.velocity));
            releaseTimes[note.key] = note.start + note.length;
        }
        // A rest between notes counts as held, or a long one would end the track.
        if (started < track.notes.size() || !releaseTimes.empty())
            lastHeld = now;
        else if (fluid_synth_get_active_voice_count(synth) == 0)
            break;

        // The curves follow the latest note. Expression is squared on its way to the amplitude.
        const Note& latest = track.notes[started ? started - 1 : 0];
        // Before the first note this is negative and after a note's end it exceeds 1; the curves
        // clamp both.
        const double position = (now - latest.start) / latest.length;
        // The wheel has 14 bits: a bend of 24 gives 8192 + 8191 = 16383, its highest value, and 12
        // gives 12287.
        fluid_synth_pitch_bend(
            synth, 0, kBendCentre + static_cast<int>(bend.at(position) / kBendRange * (kBendCentre - 1)));
        // The root undoes the squaring: an amp of 0.25 is sent as 63, about half of 127.
        fluid_synth_cc(synth, 0, kExpressionController, static_cast<int>(127 * std::sqrt(amp.at(position))));

        const size_t offset = audio.samples.size();
        audio.resize(audio.frames() + kBlockFrames);
        // Taken after the resize, which may move the samples. Both channels are written into this
        // one block, two floats apart.
        float* block = &audio.samples[offset];
        fluid_synth_write_float(synth, kBlockFrames, block, 0, 2, block, 1, 2);
    }
    // Voices cut off by the time limit would otherwise ring into the next track on this player.
    fluid_synth_all_sounds_off(synth, 0);
    return audio;
}

} // namespace gw::bake
