#include "display/StageFixture.h"

#include "platform/display/Quad.h"

namespace gw {
namespace {

class TouchTest : public StageFixture {
protected:
    /// Notes each touch as the label and the first letter of the phase.
    void watch(Signal<const Touch&>& signal, const std::string& label) {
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

    EXPECT_EQ(stage.hitTest({209, 390}), bar.get()) << "transparency alone lets nothing through";
    EXPECT_EQ(stage.hitTest({211, 390}), under.get());
    EXPECT_EQ(stage.hitTest({600, 0}), nullptr);
    layer->clipRect = Rect{-50, 0, 100, 100};
    EXPECT_EQ(stage.hitTest({200, 390}), under.get());
    for (bool* flag : {&layer->visible, &layer->touchable}) {
        EXPECT_EQ(stage.hitTest({200, 250}), bar.get());
        *flag = false;
        EXPECT_EQ(stage.hitTest({200, 250}), under.get());
        *flag = true;
    }
}

TEST_F(TouchTest, ATouchBubblesAndKeepsItsTargetUntilItEnds) {
    const auto quad = root.add<Quad>(100, 100);
    quad->handCursor = true;
    watch(quad->touched, "q");
    watch(root.touched, "r");
    watch(stage.touched, "s");
    // Half size, in the middle of the window.
    ASSERT_TRUE(stage.setViewport({320, 180, 640, 360}));
    ASSERT_FALSE(stage.setViewport({}));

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
    EXPECT_EQ(notes, "rB rC ");

    root.children().front()->touched.connect(root, [](const Touch& touch) { touch.target->release(); });
    tap({5, 5});
    EXPECT_EQ(notes, "rB rC rB rE rL ");
}

} // namespace
} // namespace gw
