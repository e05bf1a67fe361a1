/*
 * Makes GL textures out of pages and picks the format they are stored in. A page with a source is
 * stored from the bitmap it returns; a baked one from texels decoded ahead if there are some, else
 * from its ASTC blocks, handed over as they are or decoded band by band. Textures made by size
 * alone get their contents later through `fill`. The storing helpers write to whichever texture is
 * bound, so each path binds first.
 */
#include "platform/render/GlTexture.h"

#include "platform/render/AstcImage.h"
#include "platform/runtime/Log.h"

#include <GLES3/gl3.h>
// The extensions need the core types first.
#include <GLES2/gl2ext.h>
#include <atomic>

namespace gw {
namespace {

std::atomic<std::size_t> made{0};

// A null answer from the driver counts as no.
bool driverSays(GLenum question, std::string_view word) {
    const auto* answer = reinterpret_cast<const char*>(glGetString(question));
    return answer && std::string_view(answer).find(word) != std::string_view::npos;
}

// Astc gets RGBA too, for the bitmaps that are stored uncompressed even in that format.
GLenum channelOrder(TextureFormat format) {
    return format == TextureFormat::Bgra ? GL_BGRA_EXT : GL_RGBA;
}

// Null texels reserve the storage and leave its contents undefined until they are filled in.
void storeTexels(TextureFormat format, int width, int height, const std::uint8_t* texels) {
    const GLenum order = channelOrder(format);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(order), width, height, 0, order, GL_UNSIGNED_BYTE,
                 texels);
}

void storeBitmap(Bitmap bitmap, TextureFormat format) {
    // A texture without texels would draw black.
    if (bitmap.empty())
        bitmap = {1, 1, {0, 0, 0, 0}};
    // The bitmap is held by value, so red and blue are swapped in this copy alone.
    if (format == TextureFormat::Bgra)
        for (std::size_t at = 0; at < bitmap.rgba.size(); at += 4)
            std::swap(bitmap.rgba[at], bitmap.rgba[at + 2]);
    storeTexels(format, bitmap.width, bitmap.height, bitmap.rgba.data());
}

void storeAstc(const TexturePage& page, TextureFormat format) {
    // Waits here if the decoding is still running. The format must be the one given to
    // `decodeAhead`, or red and blue would trade places. An empty result falls through to the
    // blocks below.
    if (page.decoded.valid())
        if (const auto texels = page.decoded.get(); !texels.empty())
            return storeTexels(format, page.width, page.height, texels.data());

    const AstcImage image(page.compressed, page.width, page.height);
    if (image.empty()) {
        trace("damaged texture");
        // The empty bitmap becomes a single transparent texel, so the page still has a complete
        // texture to bind.
        storeBitmap({}, format);
    } else if (format == TextureFormat::Astc) {
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_ASTC_4x4_KHR, page.width, page.height, 0,
                               static_cast<GLsizei>(image.blocks().size()), image.blocks().data());
    } else {
        // Storage has to exist before glTexSubImage2D can write bands into it.
        storeTexels(format, page.width, page.height, nullptr);
        image.decode(format == TextureFormat::Bgra, [&](int top, int rows, const std::uint8_t* texels) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, page.width, rows, channelOrder(format),
                            GL_UNSIGNED_BYTE, texels);
        });
    }
}

} // namespace

GlTexture::GlTexture(const TexturePage& page, TextureFormat format, std::weak_ptr<const void> context)
    : context_(std::move(context)) {
    create();
    if (page.source)
        storeBitmap(page.source(), format);
    else
        storeAstc(page, format);
}

GlTexture::GlTexture(int width, int height, TextureFormat format, std::weak_ptr<const void> context)
    : context_(std::move(context)) {
    create();
    // Compressed blocks come all at once, and make their own storage.
    if (format != TextureFormat::Astc)
        storeTexels(format, width, height, nullptr);
}

void GlTexture::create() {
    ++made;
    glGenTextures(1, &id_);
    bind();
    // GL's default minifying filter wants mipmaps; without them the texture would be incomplete
    // and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// With Astc, `top` is ignored and `rows` has to be the page's full height. Otherwise the rows must
// lie within the storage that the constructor reserved.
void GlTexture::fill(TextureFormat format, int width, int top, int rows,
                     std::span<const std::uint8_t> bytes) const {
    bind();
    if (format == TextureFormat::Astc)
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_ASTC_4x4_KHR, width, rows, 0,
                               static_cast<GLsizei>(bytes.size()), bytes.data());
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, channelOrder(format), GL_UNSIGNED_BYTE,
                        bytes.data());
}

// Replaces any storage made before with that of one transparent texel, whatever size the texture
// had.
void GlTexture::storeNothing(TextureFormat format) const {
    bind();
    storeBitmap({}, format);
}

GlTexture::~GlTexture() {
    // Once the context has gone, the id means nothing, and in a new context the same number may
    // name another texture.
    if (!lost())
        glDeleteTextures(1, &id_);
}

std::size_t GlTexture::madeCount() {
    return made;
}

void GlTexture::bind() const {
    glBindTexture(GL_TEXTURE_2D, id_);
}

void GlTexture::decodeAhead(const TexturePage& page, TextureFormat format) {
    // The blocks are uploaded as they are, so there is nothing to decode.
    if (format == TextureFormat::Astc)
        return;
    // The page outlives the thread: its future waits for it.
    page.decoded = std::async(std::launch::async, [&page, format] {
        const AstcImage image(page.compressed, page.width, page.height);
        return image.decodeWhole(format == TextureFormat::Bgra);
    });
}

TextureFormat GlTexture::bestFormat() {
    // This software driver offers ASTC, but decodes it on one core and keeps the blocks beside the texels.
    // And it has a path for upright quads, over twice as fast, that only BGRA textures take.
    if (driverSays(GL_RENDERER, "llvmpipe") && driverSays(GL_EXTENSIONS, "GL_EXT_texture_format_BGRA8888"))
        return TextureFormat::Bgra;
    // Without ASTC support, pages are decoded to RGBA, which OpenGL ES 3.0 always accepts.
    return driverSays(GL_EXTENSIONS, "GL_KHR_texture_compression_astc_ldr") ? TextureFormat::Astc
                                                                            : TextureFormat::Rgba;
}

} // namespace gw
