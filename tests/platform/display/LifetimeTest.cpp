/*
 * Pins down when nodes, owners and signals let go of callbacks and of each other. Tests note what
 * runs in a shared string, whose order is the result, and count live nodes to find leaks.
 * Releasing, from outside or within a callback, must cancel what is pending, while memory may last
 * until the step ends.
 */
#include "display/StageFixture.h"

namespace gw {
namespace {

using LifetimeTest = StageFixture;

struct View : Node {
    View(std::string& record, std::string label) : notes(record) { name = std::move(label); }
    void onAddetToStage() override { notes += "+" + name; }
    void dispose() override { notes += "-" + name; }
    // Refers to the fixture's string, which is declared before the stage there and so outlives it.
    std::string& notes;
};

TEST_F(LifetimeTest, ReleaseDropsAllThatIsPendingAndFreesWhatItCaptured) {
    const std::size_t nodesBefore = Stage::liveNodes();
    Signal<> signal;
    auto view = root.add();
    auto child = view->add();
    // Each of these keeps its own owner in memory.
    const auto never = [view, child] { ADD_FAILURE(); };
    child->after(1s, never);
    child->afterRealTime(1s, never);
    child->everyFrame([never](double) { never(); });
    child->tween(1s).x(5).then(never);
    child->touched.connect(*view, [never](const Touch&) { never(); });
    signal.connect(*child, never);
    const auto guarded = child->guard(note("guarded"));
    const auto references = child.use_count();

    view->release();
    signal();
    guarded();
    EXPECT_FALSE(view->after(0s, never).pending());
    EXPECT_TRUE(view->add()->released());
    // Two seconds at 60 steps a second, past the one-second delays above.
    advance(120);

    EXPECT_EQ(notes, "");
    EXPECT_EQ(child->x, 0);
    EXPECT_EQ(stage.pendingTasks(), 0U);
    EXPECT_EQ(child.use_count(), references - 7) << "the parent and six callbacks let go";
    // Only view and child, held by the locals here; the node added after the release is already
    // gone.
    EXPECT_EQ(Stage::liveNodes(), nodesBefore + 2);
}

TEST_F(LifetimeTest, ACallbackMayReleaseItsOwnViewWhichLastsToTheEndOfTheStep) {
    const std::size_t nodesBefore = Stage::liveNodes();
    // A plain pointer, so the tree is the node's owner and release alone could free it in the
    // middle of its callback.
    Node* view = root.add().get();
    view->after(0s, [&] {
        view->release();
        view->name = "still in memory, as the sanitizer would tell";
        notes += "released";
    });
    view->after(0s, note(" and yet called"));
    root.add()->tween(0s).thenRelease();
    advance(1);
    EXPECT_EQ(notes, "released");
    EXPECT_EQ(Stage::liveNodes(), nodesBefore);
}

TEST_F(LifetimeTest, AListenerMayDestroyItsOwnerAndItsSignal) {
    auto owner = std::make_unique<Owner>();
    auto signal = std::make_unique<Signal<>>();
    // Forty characters go to the heap, so reading text after both resets shows whether the running
    // callback was kept alive.
    signal->connect(*owner, [&, text = std::string(40, 'a')] {
        owner.reset();
        signal.reset();
        notes += text.front();
    });
    signal->connect(*owner, note("b"));
    signal->connect(root, note("c"));
    (*signal)();
    // The b shares the destroyed owner and is skipped; the c belongs to root and still runs.
    EXPECT_EQ(notes, "ac");
}

TEST_F(LifetimeTest, CancelAllLeavesTheOwnerUsable) {
    Owner owner;
    owner.after(0s, note("old"));
    owner.cancelAll();
    owner.after(0s, note("new"));
    advance(1);
    EXPECT_EQ(notes, "new");
}

TEST_F(LifetimeTest, NodesAreBuiltAndDisposedOnceParentsFirstAndTakeTheirAdoptedWithThem) {
    const auto parent = make<View>(notes, "parent");
    parent->add<View>(notes, "child");
    EXPECT_EQ(notes, "");
    root.addChild(parent);
    parent->removeFromParent();
    EXPECT_FALSE(parent->children().front()->onStage());
    root.addChild(parent);
    parent->adopt(root.add<View>(notes, "stranger"));
    parent->release();
    parent->release();
    // The second addChild adds no second plus, nor the second release a second minus; adopted
    // nodes go before children.
    EXPECT_EQ(notes, "+parent+child+stranger-parent-stranger-child");
    EXPECT_TRUE(root.children().empty());
}

TEST(WithoutStageTest, OwnersMayComeBeforeTheStageAndOutliveIt) {
    Owner early;
    const auto node = make();
    node->add();
    Job pending;
    {
        VirtualRuntime runtime;
        Stage stage(runtime);
        // The stage's end must cancel this job although its owner lives on.
        pending = early.after(1s, [] {});
        stage.root().addChild(node);
    }
    EXPECT_FALSE(pending.pending());
    EXPECT_TRUE(node->released());
    make()->release();
}

} // namespace
} // namespace gw
