#pragma once

#include "platform/runtime/Geometry.h"

#include <cstdint>
#include <memory>
#include <span>

struct SDL_Window;

namespace gw {

class GlRenderer;
class SdlSubsystem;

/// An SDL window with its OpenGL ES context and the renderer that draws into it.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Throws std::runtime_error, with one line that says why, if there is no usable display.
    Window(Kind kind, int width, int height, const char* title = "");
    ~Window();

    GlRenderer& renderer() { return *renderer_; }
    /// Tells the renderer the size that the window has now.
    void noteSize();
    /// Shows the frame that has been drawn.
    void present();
    /// Replaces a lost context. Pages are uploaded again as they are drawn.
    void renewContext();

    /// What SDL's events of this window carry; those of other windows are not its own.
    std::uint32_t id() const;
    /// The size that is drawn into, and the one in which the pointer is reported: smaller on a dense display.
    Point pixelSize() const;
    Point pointerSize() const;

    void setIcon(std::span<const unsigned char> png);
    bool isFullScreen() const;
    void setFullScreen(bool on);

private:
    void createContext();
    /// Lets the renderer make contexts that share the current one's objects.
    void shareContexts();

    std::unique_ptr<SdlSubsystem> video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::unique_ptr<GlRenderer> renderer_;
};

} // namespace gw
