#pragma once

#include "platform/render/GlTexture.h"
#include "platform/render/PageDecoder.h"
#include "platform/render/Renderer.h"
#include "platform/render/SharedContext.h"

#include <bitset>
#include <functional>

namespace gw {

class GlPipeline;
class PageUploader;
class StreamedPage;

/// Draws with the OpenGL ES 3.0 context that is current.
class GlRenderer : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// How pages are uploaded from now on.
    TextureFormat textureFormat;

    void setWindowSize(int width, int height);
    void upload(const TexturePage& page) override;
    void prepare(const TexturePage& page) override;
    void prepare(const std::shared_ptr<const TexturePage>& page) override;
    double uploadSome(const TexturePage& page, std::size_t& budget, bool wait) override;
    /// Starts the copying thread, and draws a quad of a pixel in each state that `render` can put a program
    /// in: a software driver compiles a shader for each the first time that it meets it.
    void getReady() override;
    void draw(const DrawList& list, const Rect& viewport) override;
    /// Makes the texture of a streamed page that a frame granted a budget, one a frame.
    void presented() override;
    Bitmap capture(const DrawList& list) override;
    /// What `draw` has put in the window.
    Bitmap readWindow() const;

    /// Whether the driver has reported that the context is gone.
    static bool contextLost();
    /// Starts afresh in a new context: every page is uploaded again when it is next drawn.
    void reset();
    /// Where to get a context that shares this one's textures, made on this thread with this context current.
    /// Streamed pages are then copied on a thread of their own, from the first one on; without one, or if
    /// its context cannot be used there, by the thread that asks.
    void shareContexts(std::function<std::unique_ptr<SharedContext>()> make);
    /// Ends the thread that copies pages, and lets go of its context, before a lost context is replaced.
    void stopUploads();
    /// Whether streamed pages are being copied on a thread of their own.
    bool uploadsOnAThread() const { return uploader_ != nullptr; }

    /// Of the latest frame.
    int drawCalls() const { return drawCalls_; }
    /// Draws, since the context was made, in a state that it had not drawn in before. A software driver
    /// compiles a shader for each, then and there.
    int firstDrawsInAState() const { return firstDraws_; }
    /// Waits until all that has been asked for is drawn.
    static void finish();

private:
    void render(const DrawList& list, const Rect& viewport, int targetHeight);
    void drawBatches(const DrawList& list, const Rect& viewport, int targetHeight);
    void startUploads();
    /// For getReady, by the bits of a state.
    void drawInState(unsigned state);
    const GlTexture& textureOf(const TexturePage& page);
    /// One a frame at most, and only one whose texels are there.
    void uploadOnePrepared();

    /// Textures watch it to learn that their context has gone.
    std::shared_ptr<GlPipeline> pipeline_;
    /// Gone before the context, with its threads.
    PageDecoder decoder_;
    std::function<std::unique_ptr<SharedContext>()> sharedContexts_;
    /// Gone before the decoder, whose bands it may be waiting for.
    std::unique_ptr<PageUploader> uploader_;
    /// Streamed pages granted a budget and waiting for their textures, in the order granted.
    std::vector<std::weak_ptr<StreamedPage>> unmade_;
    /// Decoded ahead, and not yet uploaded.
    std::vector<std::weak_ptr<const TexturePage>> prepared_;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    int drawCalls_ = 0;
    /// Of the programs, blending, clipping and textures whose sides are powers of two or not, by `stateOf`.
    std::bitset<64> drawnStates_;
    int firstDraws_ = 0;
};

} // namespace gw
