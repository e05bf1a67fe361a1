/*
 * Keeps a bounded log of the playings asked for, in which a voice's distance from the latest one
 * gives the place of its entry.
 */
#include "platform/audio/RecordingAudio.h"

#include <algorithm>

namespace gw {

int RecordingAudio::count(std::string_view name) const {
    // The slash lets "spin_m" match "sounds/base/spin_m.ogg" but not a file called
    // "big_spin_m.ogg".
    const std::string file = "/" + std::string(name) + ".ogg";
    return static_cast<int>(std::count_if(played_.begin(), played_.end(),
                                          [&](const Played& each) { return each.path.ends_with(file); }));
}

AudioDevice::Voice RecordingAudio::play(const Sound& sound, double volume, bool looping) {
    if (played_.size() == kMemory)
        played_.pop_front();
    played_.push_back({sound.path, volume, looping});
    return ++latest_;
}

void RecordingAudio::setVolume(Voice voice, double volume) {
    if (Played* entry = find(voice))
        entry->volume = volume;
}

void RecordingAudio::stopLooping(Voice voice) {
    if (Played* entry = find(voice))
        entry->looping = false;
}

void RecordingAudio::stop(Voice voice) {
    if (Played* entry = find(voice))
        entry->stopped = true;
}

RecordingAudio::Played* RecordingAudio::find(Voice voice) {
    // With latest_ at 10, voice 8 has age 2, the third entry from the back. A voice above latest_
    // wraps round to a huge age and finds nothing, as do 0 and voices already forgotten.
    const Voice age = latest_ - voice;
    return age < played_.size() ? &played_[played_.size() - 1 - age] : nullptr;
}

} // namespace gw
