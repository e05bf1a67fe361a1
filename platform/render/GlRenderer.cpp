#include "platform/render/GlRenderer.h"

#include "platform/render/GlPipeline.h"
#include "platform/render/PageUploader.h"
#include "platform/render/StreamedPage.h"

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

constexpr bool powerOfTwo(int side) {
    return std::has_single_bit(static_cast<unsigned>(side));
}

/// What a software driver compiles a shader for: the program, blending, clipping and, for sampling, whether
/// each side of the texture is a power of two. The bits of a texture's sides are 0 without one.
constexpr unsigned kTextured = 1, kGreyed = 2, kOpaque = 4, kClipped = 8, kWidthPot = 16, kHeightPot = 32;
constexpr unsigned kStates = 64;

unsigned stateOf(const DrawState& state) {
    const auto bit = [](bool on, unsigned value) { return on ? value : 0U; };
    unsigned bits =
        bit(state.greyed, kGreyed) | bit(state.opaque, kOpaque) | bit(state.scissor.has_value(), kClipped);
    if (const TexturePage* page = state.page)
        bits |=
            kTextured | bit(powerOfTwo(page->width), kWidthPot) | bit(powerOfTwo(page->height), kHeightPot);
    return bits;
}

/// Of the sides that the state's bits name: 2 where they say a power of two, 3 where not.
Bitmap texelsFor(unsigned state) {
    const int width = (state & kWidthPot) != 0 ? 2 : 3;
    const int height = (state & kHeightPot) != 0 ? 2 : 3;
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4, 255)};
}

} // namespace

GlRenderer::GlRenderer() {
    reset();
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::shareContexts(std::function<std::unique_ptr<SharedContext>()> make) {
    stopUploads();
    sharedContexts_ = std::move(make);
}

void GlRenderer::stopUploads() {
    uploader_ = nullptr;
}

void GlRenderer::reset() {
    pipeline_ = std::make_shared<GlPipeline>();
    textureFormat = GlTexture::bestFormat();
    drawnStates_.reset();
}

void GlRenderer::startUploads() {
    if (uploader_ || !sharedContexts_)
        return;
    uploader_ = PageUploader::start(sharedContexts_());
    if (!uploader_)
        sharedContexts_ = nullptr;
}

void GlRenderer::getReady() {
    // Some milliseconds for the context, and for each state's shader up to some tens.
    startUploads();
    for (unsigned state = 0; state < kStates; ++state)
        // A state without a texture has no sides.
        if (((state & kTextured) != 0 || (state & (kWidthPot | kHeightPot)) == 0) &&
            !drawnStates_.test(state))
            drawInState(state);
    // So that the driver's work on them is done now, not at the next frame's end.
    finish();
}

void GlRenderer::drawInState(unsigned state) {
    const TexturePage page(texelsFor(state).width, texelsFor(state).height,
                           [state] { return texelsFor(state); });
    DrawList list;
    list.reset(windowWidth_, windowHeight_);
    // A pixel in the top left corner, which the next frame clears.
    const Rect pixel{0, 0, 1, 1};
    const auto corner = [&](float u, float v) { return Vertex{u, v, u, v, {0, 0, 0, 0}}; };
    list.addQuad({.page = (state & kTextured) != 0 ? &page : nullptr,
                  .scissor = (state & kClipped) != 0 ? std::optional(pixel) : std::nullopt,
                  .opaque = (state & kOpaque) != 0,
                  .greyed = (state & kGreyed) != 0},
                 {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
    drawBatches(list, {0, 0, static_cast<double>(windowWidth_), static_cast<double>(windowHeight_)},
                windowHeight_);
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

void GlRenderer::prepare(const std::shared_ptr<const TexturePage>& page) {
    prepare(*page);
    if (page->decoded.valid())
        prepared_.push_back(page);
}

void GlRenderer::uploadOnePrepared() {
    std::erase_if(prepared_, [](const std::weak_ptr<const TexturePage>& held) {
        const auto page = held.lock();
        return !page || page->uploaded;
    });
    // A whole page at once, some milliseconds a megabyte, which a frame that has just drawn has to spare. The
    // frame that first shows it would otherwise do it on top of its own work.
    for (const auto& held : prepared_)
        if (const auto page = held.lock();
            page->decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            textureOf(*page);
            return;
        }
}

void GlRenderer::presented() {
    std::erase_if(unmade_, [](const std::weak_ptr<StreamedPage>& held) {
        const auto page = held.lock();
        return !page || page->lost() || page->texture();
    });
    if (unmade_.empty())
        return;
    // Some milliseconds a megabyte, for the software driver clears it.
    unmade_.front().lock()->makeTexture();
    glFlush();
    unmade_.erase(unmade_.begin());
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

    auto* streaming = static_cast<StreamedPage*>(page.streaming.get());
    // Begun afresh after a lost context.
    if (!streaming || streaming->lost()) {
        const bool decode = textureFormat != TextureFormat::Astc;
        auto started =
            std::make_shared<StreamedPage>(decoder_.start(page.compressed, page.width, page.height, decode,
                                                          textureFormat == TextureFormat::Bgra),
                                           page.width, page.height, textureFormat, pipeline_);
        streaming = started.get();
        page.streaming = std::move(started);
    }
    // Started by getReady, unless it was not called.
    startUploads();

    double share = 0;
    if (uploader_) {
        // Its texture is made on this thread, for the driver holds the window's draws while another context
        // makes one; a frame that does not wait makes it after it is shown, where the window has time.
        if (!streaming->texture() && budget > 0) {
            if (!wait) {
                if (std::ranges::none_of(unmade_,
                                         [&](const auto& held) { return held.lock().get() == streaming; }))
                    unmade_.push_back(std::static_pointer_cast<StreamedPage>(page.streaming));
                budget = 0;
                return 0;
            }
            streaming->makeTexture();
            // So that the other context finds it.
            glFlush();
        }
        share = uploader_->grant(std::static_pointer_cast<StreamedPage>(page.streaming), budget, wait);
    } else {
        if (!streaming->texture())
            streaming->makeTexture();
        share = streaming->copySome(budget, wait);
    }
    if (share == 1) {
        // Also where the thread was stopped after it had filled the texture.
        PageUploader::handOver(*streaming);
        page.uploaded = streaming->texture();
        page.streaming = nullptr;
    }
    return share;
}

void GlRenderer::draw(const DrawList& list, const Rect& viewport) {
    render(list, viewport, windowHeight_);
    uploadOnePrepared();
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
    drawBatches(list, viewport, targetHeight);
}

void GlRenderer::drawBatches(const DrawList& list, const Rect& viewport, int targetHeight) {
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
        const unsigned drawnIn = stateOf(state);
        if (!drawnStates_.test(drawnIn)) {
            drawnStates_.set(drawnIn);
            ++firstDraws_;
        }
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
