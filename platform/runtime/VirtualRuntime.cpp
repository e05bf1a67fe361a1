/*
 * Runs a client on a simulated clock, with its services in memory. advance() counts steps, and
 * now() works out the wall clock from that count. Without a window, glRenderer() gives null and
 * present() does nothing.
 */
#include "platform/runtime/VirtualRuntime.h"

#include "platform/render/GlRenderer.h"
#include "platform/runtime/Window.h"

namespace gw {

VirtualRuntime::VirtualRuntime(Settings settings, Rendering rendering, std::shared_ptr<MemoryStorage> files)
    : Runtime(std::move(settings)), files_(files ? std::move(files) : std::make_shared<MemoryStorage>()) {
    // A seed replays a run exactly; a real window, like a desktop's, takes what is ready.
    steadyPace = rendering != Rendering::Window;
    // The parameter `settings` has been moved from and hides the accessor, hence
    // Runtime::settings() below.
    if (rendering != Rendering::Off)
        window_ = std::make_unique<Window>(rendering == Rendering::Window ? Window::Kind::OnScreen
                                                                          : Window::Kind::Offscreen,
                                           Runtime::settings().screenWidth, Runtime::settings().screenHeight);
}

VirtualRuntime::~VirtualRuntime() = default;

void VirtualRuntime::advance(RuntimeClient& client, int steps) {
    for (int step = 0; step < steps; ++step) {
        ++stepsSinceSet_;
        // Due answers reach their handlers before the client's step, which can already use them.
        http_.pass(kStep);
        client.passRealTime(kStep);
        client.step();
    }
}

void VirtualRuntime::setNow(UnixMillis time) {
    clockSetTo_ = time;
    stepsSinceSet_ = 0;
}

UnixMillis VirtualRuntime::now() const {
    // Rounding the total rather than each step keeps errors from adding up: 1 step gives 17 ms, 3
    // give 50 and 60 give 1000.
    return clockSetTo_ + std::chrono::round<std::chrono::milliseconds>(kStep * stepsSinceSet_).count();
}

GlRenderer* VirtualRuntime::glRenderer() {
    return window_ ? &window_->renderer() : nullptr;
}

void VirtualRuntime::present() {
    if (window_)
        window_->present();
}

Renderer* VirtualRuntime::renderer() {
    return glRenderer();
}

void VirtualRuntime::openUrl(const std::string& url) {
    if (isWebAddress(url))
        openedUrls.push_back(url);
}

} // namespace gw
