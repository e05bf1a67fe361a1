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
    /// Clears the window and draws the list's stage into the viewport (window pixels from the top left).
    virtual void draw(const DrawList& list, const Rect& viewport) = 0;
    /// Draws the list's stage into a bitmap of the stage's size.
    virtual Bitmap capture(const DrawList& list) = 0;
};

} // namespace gw
