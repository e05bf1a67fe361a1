#include "platform/render/GlTexture.h"

#include "platform/render/AstcImage.h"
#include "platform/runtime/Log.h"

#include <GLES3/gl3.h>
// The extensions need the core types first.
#include <GLES2/gl2ext.h>

namespace gw {
namespace {

bool driverSays(GLenum question, std::string_view word) {
    const auto* answer = reinterpret_cast<const char*>(glGetString(question));
    return answer && std::string_view(answer).find(word) != std::string_view::npos;
}

void storeRgba(int width, int height, const std::uint8_t* rgba) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

/// An incomplete texture would draw black; this draws nothing.
void storeNothing() {
    constexpr std::uint8_t kClear[4]{};
    storeRgba(1, 1, kClear);
}

void storeBitmap(const Bitmap& bitmap) {
    if (bitmap.empty())
        storeNothing();
    else
        storeRgba(bitmap.width, bitmap.height, bitmap.rgba.data());
}

void storeAstc(const TexturePage& page, AstcDecoding decoding) {
    const AstcImage image(page.compressed, page.width, page.height);
    if (image.empty()) {
        trace("damaged texture");
        storeNothing();
    } else if (decoding == AstcDecoding::Gpu) {
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_ASTC_4x4_KHR, page.width, page.height, 0,
                               static_cast<GLsizei>(image.blocks().size()), image.blocks().data());
    } else {
        storeRgba(page.width, page.height, nullptr);
        image.decode([&](int top, int rows, const std::uint8_t* rgba) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, page.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        });
    }
}

} // namespace

GlTexture::GlTexture(const TexturePage& page, AstcDecoding decoding, std::weak_ptr<const void> context)
    : context_(std::move(context)) {
    glGenTextures(1, &id_);
    bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (page.source)
        storeBitmap(page.source());
    else
        storeAstc(page, decoding);
}

GlTexture::~GlTexture() {
    if (!lost())
        glDeleteTextures(1, &id_);
}

void GlTexture::bind() const {
    glBindTexture(GL_TEXTURE_2D, id_);
}

AstcDecoding GlTexture::bestDecoding() {
    // Software drivers offer ASTC, but decode it on one core and keep the blocks beside the texels.
    const bool emulated = driverSays(GL_RENDERER, "llvmpipe") || driverSays(GL_RENDERER, "softpipe");
    const bool offered = driverSays(GL_EXTENSIONS, "GL_KHR_texture_compression_astc_ldr");
    return offered && !emulated ? AstcDecoding::Gpu : AstcDecoding::Cpu;
}

} // namespace gw
