// The source of one sound, read together with the band that all scores share. docs/assets.md has the
// language.
#pragma once

#include "bake/sound/Track.h"

#include <string_view>

namespace gw::bake {

class Score {
public:
    // Reads the statements of the band, or then those of a sound. An error names its line.
    void read(std::string_view text);

    const Settings& settings() const { return settings_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    bool loops() const { return settings_.has("loop"); }
    double seconds() const;
    // The target, in LUFS.
    double loudness() const { return settings_.number("loudness", -18); }

private:
    void readStatement(const std::string& statement);
    double tempo() const { return settings_.number("tempo", 120); }

    Settings settings_;
    std::map<std::string, Settings> instruments_;
    Phrases phrases_;
    std::vector<Track> tracks_;
};

} // namespace gw::bake
