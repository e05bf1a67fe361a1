#pragma once

#include "platform/render/TexturePage.h"

#include <span>

namespace gw {

/// How the GPU is given pages. With the latter two, baked textures are decoded first.
enum class TextureFormat { Astc, Rgba, Bgra };

/// The GPU's copy of a page. It may outlive its context, and is then of no more use.
class GlTexture {
public:
    /// `context` expires when the current GL context goes.
    GlTexture(const TexturePage& page, TextureFormat format, std::weak_ptr<const void> context);
    /// Without its texels yet: they come a band at a time.
    GlTexture(int width, int height, TextureFormat format, std::weak_ptr<const void> context);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    bool lost() const { return context_.expired(); }
    void bind() const;
    /// Rows of texels, or with TextureFormat::Astc the whole page's blocks.
    void fill(TextureFormat format, int width, int top, int rows, std::span<const std::uint8_t> bytes) const;
    /// For a damaged page, which draws nothing.
    void storeNothing(TextureFormat format) const;

    /// Starts to decode a baked page on a thread of its own, if the format needs that.
    static void decodeAhead(const TexturePage& page, TextureFormat format);
    /// The best for the current context.
    static TextureFormat bestFormat();
    /// How many have been made, on any thread, since the process began.
    static std::size_t madeCount();

private:
    void create();

    unsigned id_ = 0;
    std::weak_ptr<const void> context_;
};

} // namespace gw
