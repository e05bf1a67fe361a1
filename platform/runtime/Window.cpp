#include "platform/runtime/Window.h"

#include "platform/render/GlRenderer.h"
#include "platform/runtime/SdlSubsystem.h"

#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded: once it is gone, all that its globals held would be reported as leaked.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// SDL leaves the desktop's message bus open on purpose.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// This runtime guesses where a loaded library's thread-local block begins from the 16 bytes before it, as if
// the C library had mapped the block alone. The driver's compiler has such a block, allocated on the heap;
// placed 16 bytes into a page it yields a range of nonsense, which the leak check then reads and dies on at
// exit. Blocks that it cannot guess it scans not at all, so leaving them to it loses nothing.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace gw {
namespace {

/// A software driver keeps textures on the heap. Left to itself glibc stops mapping large blocks once it has
/// seen some freed, and the holes that the bonus games' atlases leave are then never given back.
void keepLargeBlocksOffTheHeap() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // With the default, the driver's scratch memory would be given back and fetched again every frame.
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

std::unique_ptr<SdlSubsystem> startVideo(Window::Kind kind) {
    if (kind == Window::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads events here, so an interrupt must keep its usual effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    }
    return std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO, "no usable display");
}

/// A hidden window of one pixel and a context that shares the current one's objects. The offscreen driver
/// cannot make a context current without a surface, and a window's surface is current on one thread at most.
class SdlSharedContext : public SharedContext {
public:
    static std::unique_ptr<SharedContext> make(SDL_Window* window, SDL_GLContext shared) {
        std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> hidden(
            SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), SDL_DestroyWindow);
        if (!hidden)
            return nullptr;
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
        SDL_GLContext context = SDL_GL_CreateContext(hidden.get());
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
        // Making it made it current here.
        SDL_GL_MakeCurrent(window, shared);
        if (!context)
            return nullptr;
        return std::make_unique<SdlSharedContext>(std::move(hidden), context);
    }

    SdlSharedContext(std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window, SDL_GLContext context)
        : window_(std::move(window)), context_(context) {}
    ~SdlSharedContext() override { SDL_GL_DeleteContext(context_); }
    SdlSharedContext(const SdlSharedContext&) = delete;
    SdlSharedContext& operator=(const SdlSharedContext&) = delete;

    bool makeCurrent() override { return SDL_GL_MakeCurrent(window_.get(), context_) == 0; }
    void release() override {
        SDL_GL_MakeCurrent(nullptr, nullptr);
        // SDL keeps what is current in storage of the thread's own, which a thread not of SDL's making
        // has to give back.
        SDL_TLSCleanup();
    }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    SDL_GLContext context_;
};

} // namespace

Window::Window(Kind kind, int width, int height, const char* title)
    : video_(startVideo(kind)), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    keepLargeBlocksOffTheHeap();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_)
        throw sdlError("no usable display: cannot open a window");
    createContext();
    renderer_ = std::make_unique<GlRenderer>();
    shareContexts();
    noteSize();
}

Window::~Window() = default;

void Window::createContext() {
    // Not every driver can report a lost context.
    for (const int onReset : {SDL_GL_CONTEXT_RESET_LOSE_CONTEXT, SDL_GL_CONTEXT_RESET_NO_NOTIFICATION}) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, onReset);
        context_.reset(SDL_GL_CreateContext(window_.get()));
        if (context_) {
            SDL_GL_SetSwapInterval(1);
            return;
        }
    }
    throw sdlError("no usable display: OpenGL ES 3.0 is not available");
}

void Window::renewContext() {
    // The uploads' context shares the lost one's objects, and goes with it.
    renderer_->stopUploads();
    context_.reset();
    createContext();
    renderer_->reset();
    shareContexts();
}

void Window::shareContexts() {
    renderer_->shareContexts([this] { return SdlSharedContext::make(window_.get(), context_.get()); });
}

void Window::noteSize() {
    const Point size = pixelSize();
    renderer_->setWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
    renderer_->presented();
}

std::uint32_t Window::id() const {
    return SDL_GetWindowID(window_.get());
}

Point Window::pixelSize() const {
    SDL_Point size{};
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return {size.x, size.y};
}

Point Window::pointerSize() const {
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return {size.x, size.y};
}

void Window::setIcon(std::span<const unsigned char> png) {
    if (SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1)) {
        SDL_SetWindowIcon(window_.get(), icon);
        SDL_FreeSurface(icon);
    }
}

bool Window::isFullScreen() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::setFullScreen(bool on) {
    SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

} // namespace gw
