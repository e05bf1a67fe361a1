#pragma once

#include "platform/display/Image.h"

namespace gw {

enum class Play {
    Loop,
    Once,  ///< and rest on the last frame
    Still, ///< does not start by itself; `play` then plays it once
};

/// A frame animation on the display clock. It starts when it is made, and runs whether it is seen or not.
class Clip : public Image {
public:
    explicit Clip(Frames frames, Play mode = Play::Loop, double fps = 12);

    /// Sent when a clip that does not loop has shown its last frame for that frame's time.
    Signal<> completed;

    void play();
    void pause();
    /// Plays from the first frame.
    void restart();
    bool playing() const;

    /// Counted from 0.
    int frame() const;
    int frameCount() const { return static_cast<int>(frames_.size()); }
    void setFrame(int index);
    const Texture& frameTexture(int index) const;

    /// Calls once, when the playing clip reaches or passes the frame (at the latest when it completes).
    /// Calls due together run in the order of their frames, then of their asking.
    Job atFrame(int index, const Owner& owner, Callback call);

private:
    struct Cue;

    void tick();
    void showFrame(int index);
    /// Runs the cues of the frames up to this one; with `all`, every cue.
    void runCues(int upTo, bool all);

    Frames frames_;
    Play mode_;
    double fps_;
    /// Time is counted in whole steps from the frame that was last set, so that no error adds up.
    int firstFrame_ = 0;
    std::int64_t steps_ = 0;
    int frame_ = 0;
    bool finished_ = false;
    Job ticker_;
    /// In the order in which they run.
    std::vector<std::shared_ptr<Cue>> cues_;
};

} // namespace gw
