/*
 * Feeds hand-made SDL events to the input translator and records the touches and keys that come
 * out. The fixture is itself the client that the translator reports to, so its overrides fill the
 * lists which the tests compare.
 */
#include "platform/runtime/SdlInput.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace gw {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

// Stands for a real mouse; SDL marks mouse events made from touches with SDL_TOUCH_MOUSEID
// instead.
constexpr Uint32 kMouse = 0;

class SdlInputTest : public testing::Test, public RuntimeClient {
protected:
    void step() override {}
    void passRealTime(Seconds) override {}
    void draw() override {}
    void wheel(Point, double) override {}
    void text(std::string_view) override {}
    void setActive(bool) override {}
    void resize(int, int) override {}
    void key(Key pressed) override { keys.push_back(pressed); }
    void touch(TouchPhase phase, Point position) override {
        phases.push_back(phase);
        latest = position;
    }

    void move(Uint32 device) {
        input.handle({.motion = {.type = SDL_MOUSEMOTION, .which = device, .x = 5, .y = 6}});
    }
    void button(Uint32 type, Uint32 device, Uint8 which = SDL_BUTTON_LEFT) {
        input.handle({.button = {.type = type, .which = device, .button = which, .x = 10, .y = 20}});
    }
    // The first move comes with no button down, which is where mouse and finger differ.
    void drag(Uint32 device) {
        move(device);
        button(SDL_MOUSEBUTTONDOWN, device);
        move(device);
        button(SDL_MOUSEBUTTONUP, device);
    }

    SdlInput input{*this};
    std::vector<TouchPhase> phases;
    std::vector<Key> keys;
    Point latest;
};

TEST_F(SdlInputTest, AMouseHoversAndAFingerDoesNot) {
    input.density = 2;
    drag(kMouse);
    // Taking the list out also empties it for the finger's turn. The mouse hovers again after its
    // release because the pointer is still there, while a finger ends with Left.
    EXPECT_THAT(std::exchange(phases, {}), ElementsAre(Hover, Began, Moved, Ended, Hover));
    // Positions are scaled by density: 10, 20 at density 2 becomes 20, 40.
    EXPECT_EQ(latest, Point(20, 40));
    drag(SDL_TOUCH_MOUSEID);
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Ended, Left));
}

// Losing the focus cancels the press, so the release that follows yields no Ended, only the hover
// of a mouse with nothing held. The right button leaves no trace at all.
TEST_F(SdlInputTest, NeitherTheRightButtonNorAPressThatLostTheWindowCounts) {
    button(SDL_MOUSEBUTTONDOWN, kMouse, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, kMouse);
    input.handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    button(SDL_MOUSEBUTTONUP, kMouse);
    EXPECT_THAT(phases, ElementsAre(Began, Cancelled, Hover));
}

TEST_F(SdlInputTest, OnlyBackspaceRepeats) {
    // Each key is sent as a first press and as a repeat. Escape arrives as Back, and Q yields
    // nothing.
    for (const SDL_Keycode code : {SDLK_ESCAPE, SDLK_SPACE, SDLK_BACKSPACE, SDLK_q})
        for (const Uint8 repeat : {0, 1})
            input.handle({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}});
    EXPECT_THAT(keys, ElementsAre(Key::Back, Key::Space, Key::Backspace, Key::Backspace));
}

} // namespace
} // namespace gw
