/*
 * Translates SDL events into calls on a client, treating the mouse and the first finger as one
 * pointer. pressed_ remembers whether a press is under way, so that each Began is followed by at
 * most one Ended or Cancelled. Button and motion events store their place through moveTo() before
 * it is reported, and wheel and leave events reuse the last one.
 */
#include "platform/runtime/SdlInput.h"

#include <SDL.h>
#include <optional>
#include <utility>

namespace gw {
namespace {

std::optional<Key> keyOf(const SDL_KeyboardEvent& event) {
    // Holding a key down goes on deleting, but never goes on betting.
    if (event.repeat && event.keysym.sym != SDLK_BACKSPACE)
        return std::nullopt;
    switch (event.keysym.sym) {
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_F1:
        return Key::F1;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    default:
        return std::nullopt;
    }
}

} // namespace

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        moveTo(event.motion.x, event.motion.y);
        // A finger that is not pressing cannot hover, so its motion is dropped; during a press any
        // motion is a drag.
        if (pressed_ || event.motion.which != SDL_TOUCH_MOUSEID)
            client_.touch(pressed_ ? TouchPhase::Moved : TouchPhase::Hover, position_);
        break;
    case SDL_MOUSEBUTTONDOWN:
        // A second press without a release between them begins nothing, and other buttons leave
        // pressed_ alone.
        if (event.button.button == SDL_BUTTON_LEFT && !std::exchange(pressed_, true)) {
            moveTo(event.button.x, event.button.y);
            client_.touch(TouchPhase::Began, position_);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            moveTo(event.button.x, event.button.y);
            // After a cancelled press this sends nothing, so a late button-up gives only the Hover
            // or Left below.
            release(TouchPhase::Ended);
            // A mouse is still there afterwards; a finger is not.
            client_.touch(event.button.which == SDL_TOUCH_MOUSEID ? TouchPhase::Left : TouchPhase::Hover,
                          position_);
        }
        break;
    case SDL_MOUSEWHEEL:
        client_.wheel(position_, event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
        if (const auto key = keyOf(event.key))
            client_.key(*key);
        break;
    case SDL_TEXTINPUT:
        client_.text(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
            event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            release(TouchPhase::Cancelled);
        else if (event.window.event == SDL_WINDOWEVENT_LEAVE && !pressed_)
            client_.touch(TouchPhase::Left, position_);
        break;
    default:
        break;
    }
}

void SdlInput::moveTo(int x, int y) {
    // With a density of 2, an event at (100, 50) becomes (200, 100).
    position_ = Point(x, y) * density;
}

void SdlInput::release(TouchPhase phase) {
    if (std::exchange(pressed_, false))
        client_.touch(phase, position_);
}

} // namespace gw
