// One line of a score: an instrument with its settings, and the notes that its pattern spells.
#pragma once

#include "bake/sound/Settings.h"

namespace gw::bake {

// Patterns that have a name, as lists of words.
using Phrases = std::map<std::string, std::vector<std::string>>;

// The words of a pattern, with its repeats and phrases written out.
std::vector<std::string> expandPattern(std::string pattern, const Phrases& phrases);

struct Note {
    double start, length; // seconds
    int key;              // MIDI: 60 is C4
    double velocity;      // 1 to 127
};

struct Track {
    Track(Settings instrument, const std::vector<std::string>& pattern, double tempo);

    Settings settings;
    // In the order in which they start.
    std::vector<Note> notes;
};

} // namespace gw::bake
