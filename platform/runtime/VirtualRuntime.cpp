#include "platform/runtime/VirtualRuntime.h"

namespace gw {
class Window {};
} // namespace gw

namespace gw {

VirtualRuntime::VirtualRuntime(Settings settings, Rendering rendering, std::shared_ptr<MemoryStorage> files)
    : Runtime(std::move(settings)), files_(files ? std::move(files) : std::make_shared<MemoryStorage>()) {
    if (rendering == Rendering::Offscreen)
        throw std::runtime_error("no renderer");
}

VirtualRuntime::~VirtualRuntime() = default;

void VirtualRuntime::advance(RuntimeClient& client, int steps) {
    for (int step = 0; step < steps; ++step) {
        ++stepsSinceSet_;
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
    return clockSetTo_ + std::chrono::round<std::chrono::milliseconds>(kStep * stepsSinceSet_).count();
}

GlRenderer* VirtualRuntime::glRenderer() {
    return nullptr;
}

Renderer* VirtualRuntime::renderer() {
    return nullptr;
}

void VirtualRuntime::openUrl(const std::string& url) {
    if (isWebAddress(url))
        openedUrls.push_back(url);
}

} // namespace gw
