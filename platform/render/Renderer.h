#pragma once

#include "platform/render/TexturePage.h"
#include "platform/runtime/Geometry.h"

namespace gw {

struct DrawList;

/// Puts draw lists on the screen. Its implementation is the only code that calls OpenGL ES.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Uploads a page now, so that its first frame does not have to.
    virtual void upload(const TexturePage& page) = 0;
    /// Does the slow part of uploading a baked page on another thread; its first frame does the rest.
    virtual void prepare(const TexturePage& page) = 0;
    /// As well, uploads it once it is decoded, at the end of a frame that did not draw it, so that the first
    /// frame that shows it does not have to.
    virtual void prepare(const std::shared_ptr<const TexturePage>& page) { prepare(*page); }
    /// Uploads a baked page over several calls, while other threads decode it from the first call on. Each
    /// copies to the GPU about as many bytes as `budget` allows, takes them off it, and tells the share of
    /// the page that is there, 1 once it can be drawn. `wait`: for what is still being decoded, so that a run
    /// takes the same calls every time; otherwise it copies what is ready. A page drawn before the end
    /// is finished at once.
    virtual double uploadSome(const TexturePage& page, std::size_t& budget, bool wait) = 0;
    /// Does now the one-off work that the driver would otherwise do in the middle of some later frame.
    virtual void getReady() {}
    /// Clears the window and draws the list's stage into the viewport (window pixels from the top left).
    virtual void draw(const DrawList& list, const Rect& viewport) = 0;
    /// After the frame drawn last is on the screen, until the next: the time that it leaves is the
    /// renderer's.
    virtual void presented() {}
    /// Draws the list's stage into a bitmap of the stage's size.
    virtual Bitmap capture(const DrawList& list) = 0;
};

} // namespace gw
