/*
 * Moves a stage on by whole steps, sixty to the second, and checks on which step each timed thing
 * happens. Callbacks append to the shared string `notes`, so one comparison checks both what ran
 * and in what order. Where the exact step matters, a test stops one step short, sees nothing new,
 * then takes the last step. The easing curves need no stage and are checked as plain functions.
 */
#include "display/StageFixture.h"

#include "platform/display/Clip.h"
#include "platform/display/OffThread.h"

#include <thread>

namespace gw {
namespace {

using TimeTest = StageFixture;

TEST_F(TimeTest, DelaysAndTweensTakeExactlyTheirSteps) {
    // No time at all still takes one step, and part of a step costs a whole one: 0.51s is 30.6
    // steps and takes 31. In floating point 0.1s * 3 lands just above 0.3s, yet it must not cost a
    // nineteenth step.
    const std::pair<Seconds, int> cases[] = {{0s, 1},    {0.01s, 1},  {0.05s, 3}, {0.1s * 3, 18},
                                             {0.5s, 30}, {0.51s, 31}, {60s, 3600}};
    for (const auto& [time, steps] : cases) {
        notes.clear();
        root.after(time, note("a"));
        root.tween(time).then(note("t"));
        root.afterRealTime(time, note("r"));
        advance(steps - 1);
        EXPECT_EQ(notes, "") << time.count();
        advance(1);
        // The real-time callback runs first although it was asked for last.
        EXPECT_EQ(notes, "rat") << time.count();
    }
}

TEST_F(TimeTest, WhatIsDueTogetherRunsInOrderAndWhatItSchedulesWaitsAStep) {
    root.after(2 * kStep, [&] {
        notes += "1";
        root.after(0s, note("4"));
    });
    advance(1);
    // Both fall due on the second step, together with the delay above, so the three run in the
    // order in which they were asked for.
    root.tween(kStep).then(note("2"));
    root.after(0s, note("3"));
    advance(1);
    EXPECT_EQ(notes, "123");
    advance(1);
    EXPECT_EQ(notes, "1234");
}

TEST_F(TimeTest, WorkOffTheThreadComesBackInTheNextStepAndNotAfterItsOwnerHasGone) {
    const auto slow = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return std::string("done");
    };
    const auto keeper = root.add<Node>();
    const auto leaver = root.add<Node>();
    offThread<std::string>(*keeper, slow, [this](std::string result) { notes += result; });
    offThread<std::string>(*leaver, slow, [this](const std::string&) { notes += "late"; });
    leaver->release();
    EXPECT_EQ(notes, "");
    // The pace is steady: the step waits for the work rather than letting it land in a later one.
    advance(1);
    EXPECT_EQ(notes, "done");
    advance(2);
    EXPECT_EQ(notes, "done");
}

TEST_F(TimeTest, AStoppedStageHoldsItsClockAndSoundsButNotRealTime) {
    root.after(1s, note("display"));
    root.afterRealTime(1s, note("real "));
    stage.stop();
    advance(120);
    EXPECT_TRUE(runtime.audio().paused());
    stage.start();
    advance(59);
    EXPECT_FALSE(runtime.audio().paused());
    EXPECT_EQ(notes, "real ");
    advance(1);
    EXPECT_EQ(notes, "real display");
}

TEST_F(TimeTest, ATweenReadsItsStartAfterItsDelayAndEndsExactlyOnTarget) {
    const auto node = root.add();
    node->tween(1s).delay(0.5s).x(0.3);
    advance(30);
    node->x = 100.1;
    advance(30);
    // The delay used up the first 30 steps, so the tween starts from 100.1, and halfway from there
    // to 0.3 is 50.2.
    EXPECT_NEAR(node->x, 50.2, 1e-9);
    advance(30);
    EXPECT_EQ(node->x, 0.3);
}

TEST_F(TimeTest, TweensRepeatReverseAndStopWhereTheyStand) {
    const auto node = root.add();
    node->tween(0.1s).scale(1.6).repeat(2).reverse().then(note("back"));
    const Tween endless = node->tween(1s).x(60).repeat(Tween::kForever).then(note("never"));
    advance(6);
    EXPECT_EQ(node->scaleY, 1.6);
    advance(6);
    EXPECT_EQ(node->scaleY, 1);
    advance(123);
    node->cancelTweens();
    advance(60);
    // 135 steps make 2.25 passes of one second. Without reverse() each pass begins again at 0, so
    // a quarter of the way to 60 leaves 15.
    EXPECT_DOUBLE_EQ(node->x, 15);
    EXPECT_FALSE(endless.pending());
    EXPECT_EQ(notes, "back");
}

TEST(EaseTest, EveryCurveGoesFromZeroToOneWithoutAJump) {
    for (int curve = 0; curve <= static_cast<int>(Ease::OutBounce); ++curve)
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(ease(Ease(curve), i / 1000.0), ease(Ease(curve), (i + 1) / 1000.0), 0.02)
                << curve << " at " << i;
    EXPECT_DOUBLE_EQ(ease(Ease::Out, 0.5), 0.875);
    EXPECT_LT(ease(Ease::InBack, 0.3), 0);
    EXPECT_GT(ease(Ease::OutElastic, 0.15), 1);
}

TEST_F(TimeTest, AClipPlayedOnceFiresItsCuesInFrameOrderAndRestsOnItsLastFrame) {
    const Frames frames{picture(1, 1), picture(2, 2), picture(3, 3)};
    const auto clip = root.add<Clip>(frames, Play::Once);
    clip->completed.connect(root, note("."));
    clip->atFrame(99, root, note("d"));
    clip->atFrame(2, root, note("b"));
    clip->atFrame(2, root, note("c"));
    clip->atFrame(1, root, note("a"));
    clip->atFrame(1, root, note("x")).cancel();
    advance(4);
    EXPECT_EQ(notes, "");
    advance(10);
    EXPECT_EQ(notes, "abc");
    advance(1);
    // Three frames last 15 steps. The cue for frame 99 lies past the last frame and fires at the
    // end, just before `completed`.
    EXPECT_EQ(notes, "abcd.");
    EXPECT_FALSE(clip->playing());
    EXPECT_EQ(clip->texture, frames.back());

    clip->restart();
    EXPECT_EQ(clip->texture, frames.front());
    advance(30);
    // Cues fire once and are spent, while `completed` fires on each run.
    EXPECT_EQ(notes, "abcd..");
}

TEST_F(TimeTest, ClipsLoopWithoutDriftWaitWhenStillAndCompleteWithoutFrames) {
    const auto loop = root.add<Clip>(Frames(7), Play::Loop, 24);
    const auto still = root.add<Clip>(Frames(7), Play::Still);
    const auto empty = root.add<Clip>(Frames{}, Play::Once);
    loop->completed.connect(root, note("never"));
    empty->atFrame(8, root, note("cue "));
    empty->completed.connect(root, note("end"));
    advance(6000);
    // 6000 steps are 100 seconds, or 2400 frames at 24 a second. A frame lasts 2.5 steps, so
    // rounding each one would drift.
    EXPECT_EQ(loop->frame(), 2400 % 7);
    EXPECT_EQ(still->frame(), 0);
    EXPECT_EQ(notes, "cue end");
}

} // namespace
} // namespace gw
