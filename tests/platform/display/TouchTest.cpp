/*
 * Checks which node a point on the stage reaches and who hears of the touch that follows. Hit
 * tests ask the stage directly, after transforms, clipping, flags or running tweens have changed
 * what lies under the point. The delivery tests send phases through the stage and read back
 * `notes`, where each listener leaves its label and a letter. Together they show that the target
 * is chosen when a touch begins and that later phases follow it, wherever the pointer goes.
 */
#include "display/StageFixture.h"

#include "platform/display/Quad.h"

namespace gw {
namespace {

class TouchTest : public StageFixture {
protected:
    /// Notes each touch as the label and the first letter of the phase.
    void watch(Signal<const Touch&>& signal, const std::string& label) {
        // The label is captured by value because the argument is often a temporary, gone before
        // the signal fires. The phase's number picks the letter, so the string must keep the order
        // of the enum.
        signal.connect(root, [this, label](const Touch& touch) {
            notes += label + "HBMECL"[static_cast<int>(touch.phase)] + " ";
        });
    }
};

TEST_F(TouchTest, HitsFollowTransformsOrderClippingAndFlags) {
    const auto under = root.add<Quad>(500, 500);
    const auto layer = root.addAt({200, 200});
    const auto bar = layer->add<Quad>(100, 10, kWhite, 0);
    bar->pivotY = 5;
    bar->rotation = 90_deg;
    bar->setScale(2);

    // Turned about the layer's origin at double size, the bar covers x from 190 to 210 and y from
    // 200 to 400. So 209 is inside and 211 is just outside.
    EXPECT_EQ(stage.hitTest({209, 390}), nullptr)
        << "a transparent bar takes nothing, and lets nothing through";
    EXPECT_EQ(stage.hitTest({211, 390}), under.get());
    bar->alpha = 1;
    EXPECT_EQ(stage.hitTest({209, 390}), bar.get());
    EXPECT_EQ(stage.hitTest({600, 0}), nullptr);
    // The clip is in the layer's own coordinates: on the stage it spans 150 to 250 across and 200
    // to 300 down, which cuts off the bar at y 390.
    layer->clipRect = Rect{-50, 0, 100, 100};
    EXPECT_EQ(stage.hitTest({200, 390}), under.get());
    // Unlike a transparent node, one that is hidden or untouchable lets the touch through to what
    // lies beneath.
    for (bool* flag : {&layer->visible, &layer->touchable}) {
        EXPECT_EQ(stage.hitTest({200, 250}), bar.get());
        *flag = false;
        EXPECT_EQ(stage.hitTest({200, 250}), under.get());
        *flag = true;
    }
}

// A page whose face covers the left half of a control beneath it, in each state that it can be in.
TEST_F(TouchTest, WhatIsNotSeenForWhatItIsTakesNoTouchYetKeepsItFromWhatItCovers) {
    const auto under = root.add<Quad>(200, 100);
    const auto page = root.add();
    const auto face = page->add<Quad>(100, 100);
    const Point covered{50, 50}, bare{150, 50};
    struct Case {
        const char* state;
        std::function<void()> enter;
        /// What a touch on the face reaches: the face, nothing, or the control beneath.
        const Node* reached;
        /// And once the tween has run for a second.
        const Node* reachedLater;
    };
    const Case cases[] = {
        {"settled", [] {}, face.get(), face.get()},
        {"transparent", [&] { page->alpha = 0; }, nullptr, nullptr},
        {"fading in from nothing", [&] { page->alpha = 0, page->tween(0.2s).alpha(1); }, nullptr, face.get()},
        {"waiting to fade in", [&] { page->alpha = 0, page->tween(0.2s).delay(0.5s).alpha(1); }, nullptr,
         face.get()},
        {"fading out to nothing", [&] { page->tween(0.2s).alpha(0); }, nullptr, nullptr},
        {"the face fading out", [&] { face->tween(0.2s).alpha(0); }, nullptr, nullptr},
        {"on its way out", [&] { page->tween(0.2s).y(10).leaving(); }, nullptr, face.get()},
        {"dimmed by half", [&] { page->tween(0.2s).alpha(0.5); }, face.get(), face.get()},
        {"fading in from half", [&] { page->alpha = 0.5, page->tween(0.2s).alpha(1); }, face.get(),
         face.get()},
        {"pulsing", [&] { page->tween(0.2s).alpha(0).repeat(Tween::kForever).reverse(); }, face.get(),
         face.get()},
        {"sliding in", [&] { page->x = -50, page->tween(0.2s).x(0); }, face.get(), face.get()},
        {"untouchable and fading in",
         [&] { page->touchable = false, page->alpha = 0, page->tween(0.2s).alpha(1); }, under.get(),
         under.get()},
    };
    for (const Case& each : cases) {
        // Tweens are cancelled before the values are reset, since the endless one would otherwise
        // go on changing alpha in the cases after it.
        page->cancelTweens();
        face->cancelTweens();
        page->alpha = face->alpha = 1;
        page->moveTo({});
        page->touchable = true;
        each.enter();
        advance(1);
        EXPECT_EQ(stage.hitTest(covered), each.reached) << each.state;
        EXPECT_EQ(stage.hitTest(bare), under.get()) << each.state << ": where it does not cover";
        // One second outlasts the longest case, a delay of 0.5s and a fade of 0.2s.
        advance(60);
        EXPECT_EQ(stage.hitTest(covered), each.reachedLater) << each.state;
    }

    watch(under->touched, "u");
    watch(face->touched, "f");
    // The last case left the page untouchable.
    page->touchable = true;
    page->alpha = 0;
    page->tween(0.2s).alpha(1);
    tap(covered);
    EXPECT_EQ(notes, "") << "nobody hears of a touch that reaches nothing";
    advance(15);
    stage.touch(TouchPhase::Began, covered);
    page->tween(0.2s).alpha(0);
    stage.touch(TouchPhase::Moved, bare);
    stage.touch(TouchPhase::Ended, bare);
    EXPECT_EQ(notes, "fB fM fE fL ") << "a touch that began on the face stays with it";
}

TEST_F(TouchTest, ATouchBubblesAndKeepsItsTargetUntilItEnds) {
    const auto quad = root.add<Quad>(100, 100);
    quad->handCursor = true;
    watch(quad->touched, "q");
    watch(root.touched, "r");
    watch(stage.touched, "s");
    // Half size, in the middle of the window.
    ASSERT_TRUE(stage.setViewport({320, 180, 640, 360}));
    // An empty viewport is refused, and the touches below still map through the one before it.
    ASSERT_FALSE(stage.setViewport({}));

    // Window to stage: (369 - 320) * 2 and (229 - 180) * 2 give 98, 98, just inside the quad. At
    // 371 the stage's x is 102, already outside.
    stage.touch(TouchPhase::Hover, {369, 229});
    EXPECT_TRUE(runtime.handCursor);
    notes.clear();
    stage.touch(TouchPhase::Began, {369, 229});
    stage.touch(TouchPhase::Moved, {371, 229});
    stage.touch(TouchPhase::Ended, {371, 229});
    stage.touch(TouchPhase::Hover, {372, 229});
    EXPECT_EQ(notes, "qB rB sB qM rM sM qE rE sE qL rL sH ");
    EXPECT_FALSE(runtime.handCursor);
}

TEST_F(TouchTest, StoppingCancelsTheTouchAndAReleasedTargetLeavesItToItsParent) {
    watch(root.touched, "r");
    root.add<Quad>(100, 100);
    stage.touch(TouchPhase::Began, {5, 5});
    stage.stop();
    tap({5, 5});
    stage.start();
    stage.touch(TouchPhase::Ended, {5, 5});
    // The tap while stopped and the end of the cancelled touch are both unheard.
    EXPECT_EQ(notes, "rB rC ");

    // The target goes while its own handler runs, and its parent still hears this phase and the
    // rest of the touch.
    root.children().front()->touched.connect(root, [](const Touch& touch) { touch.target->release(); });
    tap({5, 5});
    EXPECT_EQ(notes, "rB rC rB rE rL ");
}

} // namespace
} // namespace gw
