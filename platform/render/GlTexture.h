#pragma once

#include "platform/render/TexturePage.h"

namespace gw {

/// How the GPU is given pages. With the latter two, baked textures are decoded first.
enum class TextureFormat { Astc, Rgba, Bgra };

/// The GPU's copy of a page. It may outlive its context, and is then of no more use.
class GlTexture {
public:
    /// `context` expires when the current GL context goes.
    GlTexture(const TexturePage& page, TextureFormat format, std::weak_ptr<const void> context);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    bool lost() const { return context_.expired(); }
    void bind() const;

    /// Starts to decode a baked page on a thread of its own, if the format needs that.
    static void decodeAhead(const TexturePage& page, TextureFormat format);
    /// The best for the current context.
    static TextureFormat bestFormat();

private:
    unsigned id_ = 0;
    std::weak_ptr<const void> context_;
};

} // namespace gw
