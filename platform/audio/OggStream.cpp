/*
 * Turns Ogg Vorbis bytes into stereo float samples, piece by piece, as a caller asks for them.
 * OggStream holds the flags that threads share and makes its Decoder on the first read. The
 * Decoder takes 16-bit samples from vorbisfile and passes them through an SDL audio stream, which
 * converts their rate, channels and format. What the Decoder cannot fill becomes silence, and a
 * read that gets no samples at all marks the end.
 */
#include "platform/audio/OggStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL.h>
#include <algorithm>
#include <array>
#include <utility>
#include <vorbis/vorbisfile.h>

namespace gw {
namespace {

constexpr int kDecodedBytes = sizeof(std::int16_t);

constexpr ov_callbacks kFromSdl{
    [](void* to, std::size_t size, std::size_t count, void* from) {
        return SDL_RWread(static_cast<SDL_RWops*>(from), to, size, count);
    },
    [](void* in, ogg_int64_t offset, int whence) {
        return SDL_RWseek(static_cast<SDL_RWops*>(in), offset, whence) < 0 ? -1 : 0;
    },
    nullptr,
    [](void* in) { return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(in))); },
};

void fadeOut(std::span<float> samples) {
    for (std::size_t at = 0; at < samples.size(); ++at)
        samples[at] *= 1 - static_cast<float>(at) / static_cast<float>(samples.size());
}

} // namespace

class OggStream::Decoder {
public:
    Decoder(std::span<const unsigned char> file, int rate)
        : source_(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose) {
        // If either step fails, converted_ stays null, so reads get nothing from the decoder and
        // the stream ends at the first of them.
        if (!source_ || ov_open_callbacks(source_.get(), &vorbis_, nullptr, 0, kFromSdl) != 0)
            return;
        const vorbis_info& info = *ov_info(&vorbis_, -1);
        converted_.reset(SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(info.channels),
                                            static_cast<int>(info.rate), AUDIO_F32SYS, 2, rate));
    }
    // vorbis_ reads through source_, so it is cleared here, before the members are destroyed.
    // Having no close callback, it leaves the closing to source_.
    ~Decoder() { ov_clear(&vorbis_); }

    /// How many samples there were.
    std::size_t read(std::span<float> samples, bool looping) {
        if (!converted_)
            return 0;
        const auto wanted = static_cast<int>(samples.size_bytes());
        while (!drained_ && SDL_AudioStreamAvailable(converted_.get()) < wanted) {
            // A loop rewinds only when decoding yields nothing more. Decoding must then succeed
            // straight away, or a file without samples would keep this going for ever.
            drained_ = !decodeMore() && !(looping && ov_raw_seek(&vorbis_, 0) == 0 && decodeMore());
            if (drained_)
                SDL_AudioStreamFlush(converted_.get());
        }
        return std::max(0, SDL_AudioStreamGet(converted_.get(), samples.data(), wanted)) / sizeof(float);
    }

private:
    bool decodeMore() {
        std::array<char, 4096> bytes;
        const long size = ov_read(&vorbis_, bytes.data(), bytes.size(), /*big-endian*/ 0, kDecodedBytes,
                                  /*signed*/ 1, nullptr);
        return size > 0 && SDL_AudioStreamPut(converted_.get(), bytes.data(), static_cast<int>(size)) == 0;
    }

    std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source_;
    OggVorbis_File vorbis_{};
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converted_{nullptr, SDL_FreeAudioStream};
    bool drained_ = false;
};

OggStream::OggStream(std::span<const unsigned char> file, int rate, bool loops)
    : looping(loops), file_(file), rate_(rate) {}

OggStream::~OggStream() = default;

void OggStream::stop() {
    stopped_ = true;
}

void OggStream::read(std::span<float> samples) {
    const bool stopped = stopped_;
    // After a stop no decoder is made, since a new one would begin the file again.
    if (!decoder_ && !stopped)
        decoder_ = std::make_unique<Decoder>(file_, rate_);
    // With 2048 samples wanted and 500 left, rest is 1548 long and the end is not marked yet; the
    // next read gets 0 and marks it.
    const auto rest = samples.subspan(decoder_ ? decoder_->read(samples, looping) : 0);
    std::fill(rest.begin(), rest.end(), 0.0F);
    if (stopped) {
        fadeOut(samples);
        decoder_.reset();
    }
    // Only a read with nothing in it: whoever sees the end may stop the sound, and must not cut off its tail.
    if (!samples.empty() && rest.size() == samples.size())
        ended_ = true;
}

} // namespace gw
