/*
 * Packs stereo samples into an Ogg Vorbis file in memory and unpacks such files again.
 * encodeVorbis feeds an Encoder in chunks; its constructor has already written the headers, and a
 * last write without frames finishes the stream. Only after that does file() hold the whole file.
 */
#include "bake/sound/Vorbis.h"

#include "bake/core/BakeError.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>

namespace gw::bake {
namespace {

constexpr float kQuality = 0.5F;
constexpr int kChunkFrames = 4096;
// Ogg streams often get a random number; a fixed one keeps the bytes repeatable.
constexpr int kSerialNumber = 1;

// Owns the C structures of libvorbis and libogg. They are built from info to state to block and
// cleared the other way round, because the later ones refer to the earlier.
class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 2, kSampleRate, kQuality) != 0)
            throw BakeError("the Vorbis encoder does not start");
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, kSerialNumber);

        vorbis_comment comment{};
        std::array<ogg_packet, 3> headers{};
        vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&stream_, &header);
        // Vorbis wants the audio to begin on a new page, so the headers are forced out even though
        // they do not fill theirs.
        takePages(ogg_stream_flush);
    }
    // A copy would free the same library buffers twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    // No frames end the file.
    void write(const float* samples, int frames) {
        // The buffer has room for kChunkFrames, so a caller may not pass more. With no frames the
        // loop leaves `samples` untouched, and reporting 0 frames written marks the end of the
        // stream.
        float** channels = vorbis_analysis_buffer(&state_, kChunkFrames);
        for (int i = 0; i < frames * 2; ++i)
            channels[i % 2][i / 2] = samples[i];
        vorbis_analysis_wrote(&state_, frames);
        // The encoder collects samples until a block is full, so one write may yield no block or
        // several.
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet) == 1;)
                ogg_stream_packetin(&stream_, &packet);
        }
        // This gives out pages that are full enough, and at the end of the stream the last one
        // too.
        takePages(ogg_stream_pageout);
    }

    const std::string& file() const { return file_; }

private:
    // The pages point into memory that the stream reuses, so their bytes are copied before the
    // next call.
    void takePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next(&stream_, &page) != 0;) {
            file_.append(page.header, page.header + page.header_len);
            file_.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_{};
    vorbis_dsp_state state_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    std::string file_;
};

} // namespace

std::string encodeVorbis(const Audio& audio) {
    Encoder encoder;
    // 10000 frames go out as 4096, 4096 and 1808; empty audio goes straight to the finishing
    // write.
    for (size_t frame = 0; frame < audio.frames(); frame += kChunkFrames)
        encoder.write(&audio.samples[frame * 2],
                      static_cast<int>(std::min<size_t>(kChunkFrames, audio.frames() - frame)));
    encoder.write(nullptr, 0);
    return encoder.file();
}

Audio decodeVorbis(std::string file) {
    // The stream reads straight from `file`, which therefore has to live until the decoder is
    // cleared.
    FILE* stream = fmemopen(file.data(), file.size(), "rb");
    OggVorbis_File decoder;
    // When opening fails the stream still belongs to the caller; after success ov_clear closes it.
    if (!stream || ov_open(stream, &decoder, nullptr, 0) != 0) {
        if (stream)
            std::fclose(stream);
        throw BakeError("not an Ogg Vorbis file");
    }
    // Mono is copied to both sides, and channels beyond the second are left out.
    const int right = ov_info(&decoder, -1)->channels > 1 ? 1 : 0;
    Audio audio;
    float** channels = nullptr;
    for (long frames = 0; (frames = ov_read_float(&decoder, &channels, kChunkFrames, nullptr)) > 0;)
        for (long i = 0; i < frames; ++i)
            audio.samples.insert(audio.samples.end(), {channels[0][i], channels[right][i]});
    ov_clear(&decoder);
    return audio;
}

} // namespace gw::bake
