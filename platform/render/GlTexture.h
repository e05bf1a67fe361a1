#pragma once

#include "platform/render/TexturePage.h"

namespace gw {

/// Who turns ASTC into texels.
enum class AstcDecoding { Gpu, Cpu };

/// The GPU's copy of a page. It may outlive its context, and is then of no more use.
class GlTexture {
public:
    /// `context` expires when the current GL context goes.
    GlTexture(const TexturePage& page, AstcDecoding decoding, std::weak_ptr<const void> context);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    bool lost() const { return context_.expired(); }
    void bind() const;

    /// The better way for the current context.
    static AstcDecoding bestDecoding();

private:
    unsigned id_ = 0;
    std::weak_ptr<const void> context_;
};

} // namespace gw
