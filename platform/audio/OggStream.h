#pragma once

#include <atomic>
#include <memory>
#include <span>

namespace gw {

/// Decodes an Ogg Vorbis file as it is played, into stereo floats. Nothing is decoded before the first
/// `read`, and never more than a moment ahead, so a long sound costs no more to start or hold than a short
/// one.
class OggStream {
public:
    /// The file's bytes must outlive the stream. `rate` is that of the samples wanted.
    OggStream(std::span<const unsigned char> file, int rate, bool loops);
    ~OggStream();

    /// These three may be used from any thread. A file that cannot be decoded ends at once.
    std::atomic<bool> looping;
    bool ended() const { return ended_; }
    /// The next `read` fades to silence, as a sound that is cut off clicks, and is the last that sounds.
    void stop();

    /// Fills all of `samples`, with silence past the end.
    void read(std::span<float> samples);

private:
    class Decoder;

    std::span<const unsigned char> file_;
    int rate_;
    std::unique_ptr<Decoder> decoder_;
    std::atomic<bool> stopped_ = false;
    std::atomic<bool> ended_ = false;
};

} // namespace gw
