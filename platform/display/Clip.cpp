/*
 * Plays a list of pictures at its own rate on top of a fixed step. Each tick works out the frame
 * from the steps taken since `setFrame`, shows it, and then runs the calls that wait for it. A
 * mode other than looping stops on the last frame and reports completion after those calls.
 */
#include "platform/display/Clip.h"

#include "platform/display/Clock.h"

#include <algorithm>

namespace gw {

struct Clip::Cue : Task {
    int frame = 0;
    std::int64_t askedAt = 0;
    Callback call;
};

Clip::Clip(Frames frames, Play mode, double fps) : frames_(std::move(frames)), mode_(mode), fps_(fps) {
    setFrame(0);
    if (mode != Play::Still)
        play();
}

void Clip::play() {
    if (playing())
        return;
    if (finished_)
        setFrame(0);
    ticker_ = everyFrame([this](double) { tick(); });
}

void Clip::pause() {
    ticker_.cancel();
}

void Clip::restart() {
    pause();
    setFrame(0);
    play();
}

bool Clip::playing() const {
    return ticker_.pending();
}

int Clip::frame() const {
    return frame_;
}

// Moves the origin from which `tick` counts, so playing goes on from here with no leftover part of
// a frame.
void Clip::setFrame(int index) {
    showFrame(index);
    firstFrame_ = frame_;
    steps_ = 0;
    finished_ = false;
}

void Clip::showFrame(int index) {
    frame_ = std::max(0, std::min(index, frameCount() - 1));
    texture = frameTexture(frame_);
}

const Texture& Clip::frameTexture(int index) const {
    static const Texture kNoPicture;
    return frames_.empty() ? kNoPicture
                           : frames_[static_cast<std::size_t>(std::clamp(index, 0, frameCount() - 1))];
}

Job Clip::atFrame(int index, const Owner& owner, Callback call) {
    auto cue = std::make_shared<Cue>();
    cue->owner = owner.lifetime();
    cue->frame = index;
    cue->askedAt = Clock::display().now();
    cue->call = std::move(call);
    std::erase_if(cues_, [](const auto& other) { return !other->live(); });
    // Keeps the cues sorted by frame, and those for the same frame in the order in which they were
    // asked for.
    const auto later =
        std::find_if(cues_.begin(), cues_.end(), [index](const auto& other) { return other->frame > index; });
    return Job(*cues_.insert(later, cue));
}

void Clip::tick() {
    constexpr double kSlack = 1e-6;
    // A clip whose pictures are missing lasts one frame, so that whoever waits for it goes on.
    const int length = std::max(1, frameCount());
    // Counting from the origin keeps rounding errors from adding up. The slack lets a product such
    // as 2.9999999 count as 3.
    const auto reached = [this](std::int64_t steps) {
        return firstFrame_ +
               static_cast<std::int64_t>(static_cast<double>(steps) * fps_ * kStep.count() + kSlack);
    };
    const std::int64_t before = reached(steps_);
    const std::int64_t now = reached(++steps_);
    // With 10 frames, going from 9 to 10 changes the quotient from 0 to 1, and a loop then shows
    // frame 0.
    const bool passedEnd = now / length != before / length;
    const bool ends = passedEnd && mode_ != Play::Loop;

    if (now != before)
        showFrame(ends ? length - 1 : static_cast<int>(now % length));
    if (ends) {
        finished_ = true;
        pause();
    } else if (cues_.empty()) {
        return;
    }

    // A call may let go of the last other reference to the clip, which is still used below.
    const auto keptForTheCalls = weak_from_this().lock();
    runCues(frame_, passedEnd);
    if (ends && !released())
        completed();
}

void Clip::runCues(int upTo, bool all) {
    // The due cues are moved out before any is run, because a call may use `atFrame` and change
    // `cues_`.
    std::vector<std::shared_ptr<Cue>> due;
    for (auto& cue : cues_) {
        const bool askedThisStep = cue->askedAt == Clock::display().now();
        // A cue asked for in this very step waits for a later one, unless the clip has finished,
        // when all are run.
        if (finished_ || (!askedThisStep && (all || cue->frame <= upTo)))
            due.push_back(std::move(cue));
    }
    std::erase(cues_, nullptr);
    for (const auto& cue : due) {
        // Tested only now, since an earlier call in this loop may have ended this cue or its
        // owner.
        if (cue->live()) {
            cue->over = true;
            cue->call();
        }
    }
}

} // namespace gw
