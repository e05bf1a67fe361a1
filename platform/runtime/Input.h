#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/Time.h"

#include <string_view>

namespace gw {

enum class Key { Backspace = 8, Enter = 13, Space = 32, F1 = 112, Back = 16777238 };

enum class TouchPhase {
    Hover, ///< the pointer moves with no button down
    Began,
    Moved,
    Ended,
    Cancelled, ///< the touch is over and was no press: it became a drag, or the app lost it
    Left,      ///< the pointer no longer hovers here
};

/// What a runtime drives. There is one pointer: the mouse, or the first finger down.
class RuntimeClient {
public:
    virtual ~RuntimeClient() = default;

    /// Advances the display clock by kStep.
    virtual void step() = 0;
    /// Advances the real-time timers; called while the app is inactive too.
    virtual void passRealTime(Seconds passed) = 0;
    virtual void draw() = 0;

    /// Positions are window pixels.
    virtual void touch(TouchPhase phase, Point position) = 0;
    /// Positive notches turn the wheel away from the player.
    virtual void wheel(Point position, double notches) = 0;
    virtual void key(Key key) = 0;
    virtual void text(std::string_view typed) = 0;

    virtual void setActive(bool active) = 0;
    virtual void resize(int width, int height) = 0;
};

} // namespace gw
