#pragma once

#include "platform/render/GlTexture.h"
#include "platform/render/PageDecoder.h"

#include <GLES3/gl3.h>

namespace gw {

/// A page on its way up: its decoding, its texture and how much of it is there. One thread copies it at a
/// time, the game's or the uploader's, always as `copySome` does, so that it is whole after the same calls.
class StreamedPage {
public:
    StreamedPage(std::unique_ptr<PageDecoder::Handle> decoding, int width, int height, TextureFormat format,
                 std::weak_ptr<const void> context);
    ~StreamedPage();
    StreamedPage(const StreamedPage&) = delete;
    StreamedPage& operator=(const StreamedPage&) = delete;

    /// Made before its first band is copied: made with the texels, the software driver's clearing of its
    /// storage took a long frame of its own.
    void makeTexture();
    /// Copies about as many bytes as the budget allows and takes them off it. The share of the page that is
    /// there, 1 once it is whole. `wait`: for bands still being decoded.
    double copySome(std::size_t& budget, bool wait);

    /// Its context has gone, and it must begin again.
    bool lost() const { return context_.expired(); }
    bool whole() const { return whole_; }
    const std::shared_ptr<GlTexture>& texture() const { return texture_; }

    /// What the uploader's thread has done with it, guarded by the uploader.
    struct Uploaded {
        std::size_t granted = 0;
        std::size_t done = 0;
        double share = 0;
        /// By the latest budget that it was granted.
        std::size_t spent = 0;
        /// Set once it is whole: the renderer's context waits for it before it samples the texture.
        GLsync copied = nullptr;
    } uploaded;

private:
    std::unique_ptr<PageDecoder::Handle> decoding_;
    std::shared_ptr<GlTexture> texture_;
    std::weak_ptr<const void> context_;
    int width_;
    int height_;
    TextureFormat format_;
    std::size_t size_;
    std::size_t copied_ = 0;
    bool whole_ = false;
    /// The band being copied, and its rows that are up.
    PageDecoder::Band band_;
    int bandRowsCopied_ = 0;
};

} // namespace gw
