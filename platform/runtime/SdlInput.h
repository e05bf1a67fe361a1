#pragma once

#include "platform/runtime/Input.h"

union SDL_Event;

namespace gw {

/// Turns SDL's mouse, touch and keyboard events into a client's input. SDL reports the first finger down
/// as a mouse, and the other fingers are ignored.
class SdlInput {
public:
    explicit SdlInput(RuntimeClient& client) : client_(client) {}

    /// Window pixels to each unit in which SDL reports the pointer.
    double density = 1;

    void handle(const SDL_Event& event);

private:
    void moveTo(int x, int y);
    void release(TouchPhase phase);

    RuntimeClient& client_;
    Point position_;
    bool pressed_ = false;
};

} // namespace gw
