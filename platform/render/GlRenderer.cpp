#include "platform/render/GlRenderer.h"

#include "platform/render/GlPipeline.h"
#include "platform/runtime/Log.h"

#include <GLES3/gl3.h>
// The extensions need the core types first.
#include <GLES2/gl2ext.h>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>

namespace gw {
namespace {

/// Hands a rectangle to glViewport or glScissor, which count whole pixels from the bottom left.
void place(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& area, int targetHeight) {
    const auto pixel = [](double value) { return static_cast<GLint>(std::lround(value)); };
    const GLint left = pixel(area.x);
    const GLint bottom = pixel(area.bottom());
    set(left, targetHeight - bottom, pixel(area.right()) - left, bottom - pixel(area.y));
}

Bitmap readPixels(int width, int height) {
    const auto stride = static_cast<std::size_t>(width) * 4;
    // Read as they lie, bottom row first, then turned over a row at a time into a bitmap that is filled once.
    const std::unique_ptr<std::uint8_t[]> read(new std::uint8_t[stride * static_cast<std::size_t>(height)]);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, read.get());

    Bitmap bitmap{width, height, {}};
    bitmap.rgba.reserve(stride * static_cast<std::size_t>(height));
    // An opaque batch writes its texels' alpha, which compression can leave a little short of full.
    constexpr std::uint32_t kFullAlpha = std::endian::native == std::endian::little ? 0xFF000000 : 0xFF;
    std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
    for (int top = 0; top < height; ++top) {
        std::memcpy(row.data(), read.get() + stride * static_cast<std::size_t>(height - 1 - top), stride);
        for (std::uint32_t& texel : row)
            texel |= kFullAlpha;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(row.data());
        bitmap.rgba.insert(bitmap.rgba.end(), bytes, bytes + stride);
    }
    return bitmap;
}

/// A page on its way up.
struct Streaming {
    std::unique_ptr<PageDecoder::Handle> decoding;
    /// Made as the page is started, while its first band is decoded: made with the texels, the software
    /// driver's clearing of its storage took a long frame of its own.
    std::shared_ptr<GlTexture> texture;
    std::size_t copied = 0;
    std::size_t size = 0;
    /// The band being copied, and its rows that are up.
    PageDecoder::Band band;
    int bandRowsCopied = 0;
};

} // namespace

GlRenderer::GlRenderer() {
    reset();
}

void GlRenderer::reset() {
    pipeline_ = std::make_shared<GlPipeline>();
    textureFormat = GlTexture::bestFormat();
}

bool GlRenderer::contextLost() {
    return glGetError() == GL_CONTEXT_LOST_KHR;
}

void GlRenderer::finish() {
    glFinish();
}

void GlRenderer::setWindowSize(int width, int height) {
    windowWidth_ = width;
    windowHeight_ = height;
}

void GlRenderer::upload(const TexturePage& page) {
    textureOf(page);
}

void GlRenderer::prepare(const TexturePage& page) {
    GlTexture::decodeAhead(page, textureFormat);
}

double GlRenderer::uploadSome(const TexturePage& page, std::size_t& budget, bool wait) {
    const auto* held = static_cast<const GlTexture*>(page.uploaded.get());
    if (held && !held->lost())
        return 1;
    if (page.source) {
        budget -= std::min(budget, static_cast<std::size_t>(page.width) * page.height * 4);
        textureOf(page);
        return 1;
    }

    auto* streaming = static_cast<Streaming*>(page.streaming.get());
    // Begun afresh after a lost context.
    if (!streaming || streaming->texture->lost()) {
        const bool decode = textureFormat != TextureFormat::Astc;
        auto started = std::make_shared<Streaming>(Streaming{
            decoder_.start(page.compressed, page.width, page.height, decode,
                           textureFormat == TextureFormat::Bgra),
            std::make_shared<GlTexture>(page.width, page.height, textureFormat, pipeline_), 0,
            static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height) * (decode ? 4 : 1)});
        streaming = started.get();
        page.streaming = std::move(started);
    }
    const auto texture = [&]() -> const GlTexture& { return *streaming->texture; };

    const auto finish = [&] {
        page.uploaded = streaming->texture;
        page.streaming = nullptr;
        return 1.0;
    };
    const std::size_t allowance = budget;
    PageDecoder::Band& band = streaming->band;
    int& rowsCopied = streaming->bandRowsCopied;
    while (budget > 0) {
        if (rowsCopied == band.rows) {
            switch (streaming->decoding->take(band, wait)) {
            case PageDecoder::Next::NotYet:
                return static_cast<double>(streaming->copied) / static_cast<double>(streaming->size);
            case PageDecoder::Next::Damaged:
                trace("damaged texture");
                texture().storeNothing(textureFormat);
                return finish();
            case PageDecoder::Next::Done:
                return finish();
            case PageDecoder::Next::Band:
                rowsCopied = 0;
            }
        }
        const std::size_t rowBytes = band.bytes.size() / static_cast<std::size_t>(band.rows);
        auto rows = static_cast<std::size_t>(band.rows - rowsCopied);
        // Blocks come in one piece. Of texels, what is left of a band goes up whole, unless it is more than
        // all that the call may copy: then it goes in parts of that size.
        if (textureFormat != TextureFormat::Astc && rows * rowBytes > allowance)
            rows = std::clamp<std::size_t>(allowance / rowBytes, 1, rows);
        const std::size_t bytes = rows * rowBytes;
        texture().fill(textureFormat, page.width, band.top + rowsCopied, static_cast<int>(rows),
                       std::span(band.bytes).subspan(static_cast<std::size_t>(rowsCopied) * rowBytes, bytes));
        rowsCopied += static_cast<int>(rows);
        streaming->copied += bytes;
        budget -= std::min(budget, bytes);
        if (rowsCopied == band.rows && streaming->decoding->finished())
            return finish();
    }
    return std::min(static_cast<double>(streaming->copied) / static_cast<double>(streaming->size),
                    std::nextafter(1.0, 0.0));
}

void GlRenderer::draw(const DrawList& list, const Rect& viewport) {
    render(list, viewport, windowHeight_);
}

Bitmap GlRenderer::capture(const DrawList& list) {
    GLuint frame = 0;
    GLuint pixels = 0;
    glGenFramebuffers(1, &frame);
    glGenRenderbuffers(1, &pixels);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glBindRenderbuffer(GL_RENDERBUFFER, pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, list.stageWidth, list.stageHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);

    Bitmap bitmap;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        render(list, {0, 0, list.stageWidth, list.stageHeight}, list.stageHeight);
        bitmap = readPixels(list.stageWidth, list.stageHeight);
    }
    // Deleting the bound framebuffer binds the window again.
    glDeleteFramebuffers(1, &frame);
    glDeleteRenderbuffers(1, &pixels);
    return bitmap;
}

Bitmap GlRenderer::readWindow() const {
    return readPixels(windowWidth_, windowHeight_);
}

void GlRenderer::render(const DrawList& list, const Rect& viewport, int targetHeight) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    drawCalls_ = 0;
    if (list.batches.empty())
        return;

    place(glViewport, viewport, targetHeight);
    const Transform toTarget{viewport.width / list.stageWidth,   0,          0,
                             viewport.height / list.stageHeight, viewport.x, viewport.y};
    pipeline_->load(list);
    for (const Batch& batch : list.batches) {
        const DrawState& state = batch.state;
        if (state.page)
            textureOf(*state.page).bind();
        (state.scissor ? glEnable : glDisable)(GL_SCISSOR_TEST);
        if (state.scissor)
            place(glScissor, viewport.intersected(toTarget.apply(*state.scissor)), targetHeight);
        pipeline_->draw(batch);
        ++drawCalls_;
    }
}

const GlTexture& GlRenderer::textureOf(const TexturePage& page) {
    const auto held = [&] { return static_cast<const GlTexture*>(page.uploaded.get()); };
    if (page.streaming && (!held() || held()->lost())) {
        std::size_t everything = SIZE_MAX;
        uploadSome(page, everything, true);
    }
    if (!held() || held()->lost())
        page.uploaded = std::make_shared<GlTexture>(page, textureFormat, pipeline_);
    return *held();
}

} // namespace gw
