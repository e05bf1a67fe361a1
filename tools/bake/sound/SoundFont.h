// The sampled instruments, shared by all threads. The font is compressed, so only the presets that get
// played are unpacked, and each of them only once.
#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Track.h"

#include <fluidsynth.h>

#include <memory>
#include <mutex>

namespace gw::bake {

class SoundFont {
public:
    // Plays the tracks of one sound. Each sound has its own, so that none depends on what was baked before.
    class Player {
    public:
        explicit Player(SoundFont& font);
        Audio play(const Track& track);

    private:
        friend SoundFont;
        void select(int channel, std::pair<int, int> preset);

        SoundFont& font_;
        std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_;
        std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_;
        int fontId_ = FLUID_FAILED;
    };

    // Changes when the installed font does.
    static std::string fingerprint();

private:
    void keepUnpacked(std::pair<int, int> preset);

    std::recursive_mutex mutex_;
    // FluidSynth shares a sample between synthesizers for as long as one of them has it selected. This one
    // never plays: it holds each preset on a channel.
    std::unique_ptr<Player> keeper_;
    std::map<std::pair<int, int>, int> keptChannels_;
};

} // namespace gw::bake
