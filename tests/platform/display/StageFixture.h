#pragma once

#include "platform/display/Stage.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/VirtualRuntime.h"

#include <gmock/gmock.h>

namespace gw {

/// A stage of 1280 x 720 on a virtual runtime, with a record of the log and of whatever a test notes.
class StageFixture : public testing::Test {
protected:
    explicit StageFixture(Rendering rendering = Rendering::Off) : runtime({}, rendering) {
        setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    ~StageFixture() override { setLogSink({}); }

    void advance(int steps) { runtime.advance(stage, steps); }
    Callback note(const std::string& what) {
        return [this, what] { notes += what; };
    }

    void tap(Point at) {
        stage.touch(TouchPhase::Began, at);
        stage.touch(TouchPhase::Ended, at);
    }
    /// In ten steps, at an even speed.
    void drag(Point from, Point to) {
        stage.touch(TouchPhase::Began, from);
        for (int step = 1; step <= 10; ++step) {
            stage.touch(TouchPhase::Moved, from + (to - from) * (step / 10.0));
            advance(1);
        }
        stage.touch(TouchPhase::Ended, to);
    }

    /// On a page of its own.
    static Texture picture(double width, double height, bool opaque = false) {
        Texture texture = Texture::deferred(width, height, 1, [](int across, int down) {
            return Bitmap{across, down,
                          std::vector<std::uint8_t>(static_cast<std::size_t>(across) * down * 4, 255)};
        });
        texture.opaque = opaque;
        return texture;
    }

    std::string notes;
    std::vector<std::string> logged;
    VirtualRuntime runtime;
    Stage stage{runtime};
    Node& root = stage.root();
};

} // namespace gw
