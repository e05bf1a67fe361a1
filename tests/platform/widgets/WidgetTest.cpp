/*
 * Drives the widgets through a stage with simulated touches, wheel, keys and text, and checks what
 * they report. Signals append words to a shared string of notes, so a single comparison covers
 * which reports came, how often and in what order. Animations and glides move on only when a test
 * advances the stage, and widgets take their look from the theme that is current when they are
 * made.
 */
#include "display/StageFixture.h"

#include "platform/widgets/Alert.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/DigitInput.h"
#include "platform/widgets/List.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Theme.h"
#include "platform/widgets/ThemedButton.h"
#include "platform/widgets/ToggleSwitch.h"

namespace gw {
namespace {

class WidgetTest : public StageFixture {
protected:
    Ptr<Button> addButton(Node& parent, Point at = {}) {
        auto button = parent.addAt<Button>(at, picture(100, 100));
        button->triggered.connect(root, note("pressed "));
        return button;
    }

    // Searches depth first and returns the first match in child order, or null. The starting node
    // itself is not compared.
    static const Node* find(const Node& below, std::string_view name) {
        for (const auto& child : below.children())
            if (const Node* found = child->name == name ? child.get() : find(*child, name))
                return found;
        return nullptr;
    }
    // Converts to stage coordinates, which touches use, so the result holds for nested and
    // scrolled nodes too.
    static Point middleOf(const Node& node) { return node.toStage(node.bounds().center()); }

    Theme theme{"kit", "Indicator", "clarendon", 1};
};

// Each interruption comes between press and release, and the release is always back over the
// button. Sliding off therefore cancels a press for good, even if the finger returns. The tap
// after each round proves that no interruption leaves the button stuck.
TEST_F(WidgetTest, AButtonFiresOnlyForAPressThatEndsWhileItCouldStillBePressed) {
    const auto layer = root.add();
    const auto button = addButton(*layer);
    const Callback interruptions[] = {
        [&] {
            stage.touch(TouchPhase::Moved, {150, 50});
        },
        [&] {
            stage.touch(TouchPhase::Cancelled, {50, 50});
        },
        [&] { button->setEnabled(false); },
        [&] { layer->visible = false; },
        [&] { layer->touchable = false; },
        [&] { layer->removeFromParent(); },
    };
    for (const Callback& interrupt : interruptions) {
        notes.clear();
        stage.touch(TouchPhase::Began, {50, 50});
        interrupt();
        stage.touch(TouchPhase::Ended, {50, 50});
        EXPECT_EQ(notes, "");

        button->setEnabled(true);
        // Undoes whatever the interruption did. The layer outlives its removal because the test
        // still holds a pointer to it.
        layer->visible = layer->touchable = true;
        root.addChild(layer);
        // At the very edge, which the face leaves as it shrinks.
        tap({1, 1});
        EXPECT_EQ(notes, "pressed ");
    }
}

TEST_F(WidgetTest, ADragScrollsAndGlidesAndIsNoPress) {
    const auto scroller = root.add<ScrollContainer>(100, 300, Axis::Vertical);
    for (int y = 0; y < 2000; y += 100)
        addButton(scroller->content(), {0, y});

    drag({50, 250}, {50, 150});
    EXPECT_DOUBLE_EQ(scroller->scrollPosition(), 100);
    advance(5);
    // This tap lands during the glide, so it stops the scroller and must not press the button
    // beneath it.
    tap({50, 50});
    const double caughtAt = scroller->scrollPosition();
    advance(60);
    EXPECT_GT(caughtAt, 130);
    EXPECT_EQ(scroller->scrollPosition(), caughtAt);
    EXPECT_EQ(notes, "");

    stage.wheel({50, 50}, -100);
    // Twenty buttons of 100 make 2000, less the 300 in view: scrolling ends at 1700.
    EXPECT_EQ(scroller->scrollPosition(), 1700);
    // A move this small still counts as a press, not as a scroll.
    drag({50, 50}, {52, 55});
    EXPECT_EQ(notes, "pressed ");
    advance(60);
    // Once at rest, the glide must have taken its task off the stage.
    EXPECT_EQ(stage.pendingTasks(), 0U);
}

TEST_F(WidgetTest, AListReportsChangesOnlyAndBringsItsSelectionIntoView) {
    const auto list = root.add<List>(145, 120, std::vector<std::string>{"1", "2", "3", "4", "5"});
    list->changed.connect(root, [&] { notes += std::to_string(list->selectedIndex()) + " "; });
    // The second tap picks the row already selected, so it adds no report. The drag after it
    // scrolls without selecting.
    tap(middleOf(*find(*list, "2")));
    tap(middleOf(*find(*list, "2")));
    drag({50, 100}, {50, 70});
    list->select(4);
    advance(60);
    // Hitting the row at its own middle proves that it was scrolled into view, since row 5 starts
    // out below the visible part.
    EXPECT_EQ(stage.hitTest(middleOf(*find(*list, "5"))), find(*list, "5"));
    list->select(List::kNone);
    EXPECT_EQ(notes, "1 4 -1 ");
}

TEST_F(WidgetTest, UnderADesktopThemeButtonsListRowsAndThumbsShowThePointerOverThem) {
    // Must be made before the desktop theme below: it keeps the finger theme and so never shows a
    // hover.
    const auto fingered = root.addAt<ThemedButton>({0, 400}, "Finger");
    const Theme desktop{"kit", "Indicator", "clarendon", 1, Theme::Kind::Desktop};
    const auto button = root.add<ThemedButton>("OK");
    const auto list = root.addAt<List>({400, 0}, 145, 120, std::vector<std::string>{"1", "2", "3", "4", "5"});

    stage.touch(TouchPhase::Hover, middleOf(*fingered));
    EXPECT_FALSE(fingered->hovered());
    stage.touch(TouchPhase::Hover, middleOf(*button));
    EXPECT_TRUE(button->hovered());
    stage.touch(TouchPhase::Hover, {900, 600});
    EXPECT_FALSE(button->hovered());
    tap(middleOf(*button));
    EXPECT_TRUE(button->hovered()) << "the mouse stays where it pressed";
    button->setEnabled(false);
    EXPECT_FALSE(button->hovered());

    const auto toggle = root.addAt<ToggleSwitch>({0, 200});
    const auto slider = root.addAt<Slider>({200, 200}, picture(20, 20), 120, 0, 100);
    // A held thumb stays highlighted even when the pointer is dragged far away, and loses the
    // highlight on release there.
    const auto thumbFollowsThePointer = [&](const Node& control, const std::function<bool()>& hovered) {
        stage.touch(TouchPhase::Hover, control.toStage({10, 10}));
        EXPECT_TRUE(hovered());
        stage.touch(TouchPhase::Began, control.toStage({10, 10}));
        stage.touch(TouchPhase::Moved, {900, 600});
        EXPECT_TRUE(hovered()) << "held";
        stage.touch(TouchPhase::Ended, {900, 600});
        EXPECT_FALSE(hovered());
    };
    thumbFollowsThePointer(*toggle, [&] { return toggle->hovered(); });
    thumbFollowsThePointer(*slider, [&] { return slider->hovered(); });

    list->scrollTo(60);
    stage.touch(TouchPhase::Hover, middleOf(*find(*list, "3")));
    // The index counts from the start of the list, not from the first visible row, so scrolling
    // does not shift it.
    EXPECT_EQ(list->hoveredIndex(), 2);
    stage.touch(TouchPhase::Began, middleOf(*find(*list, "3")));
    EXPECT_EQ(list->hoveredIndex(), List::kNone) << "a press shows the choice instead";
    stage.touch(TouchPhase::Ended, middleOf(*find(*list, "3")));
    stage.touch(TouchPhase::Left, {});
    EXPECT_EQ(list->hoveredIndex(), List::kNone);
}

TEST_F(WidgetTest, AnAlertIsModalAndHasClosedWhenItsChoiceRuns) {
    addButton(root);
    // This press begins on the button before the alert opens. Its release, and the full tap after
    // it, must not reach the button; the final notes would show "pressed " otherwise.
    stage.touch(TouchPhase::Began, {50, 50});
    std::string longMessage;
    for (int i = 0; i < 200; ++i)
        longMessage += "Really? ";
    const auto alert = Alert::show(longMessage, "Exit",
                                   {{"Yes", [&] { notes += Alert::anyOpen() ? "open" : "closed"; }}, {"No"}});
    stage.touch(TouchPhase::Ended, {50, 50});
    tap({50, 50});
    advance(30);
    EXPECT_TRUE(Alert::anyOpen());
    // Even 1600 characters of message must not stretch the alert beyond the stage.
    EXPECT_EQ(alert->bounds(), Rect(0, 0, 1280, 720));
    tap(middleOf(*find(*alert, "Yes")));
    EXPECT_EQ(notes, "closed");
}

TEST_F(WidgetTest, ASwitchFlipsByPressByDragAcrossAndByCode) {
    const auto toggle = root.add<ToggleSwitch>();
    toggle->changed.connect(root, [&](bool on) { notes += on ? "on " : "off "; });
    // Letting go after a short drag leaves the switch off; only the long drag turns it on.
    drag({30, 28}, {50, 28});
    EXPECT_EQ(notes, "");
    drag({30, 28}, {300, 28});
    tap({30, 28});
    // The tap has already turned it off, so this changes nothing and reports nothing. The next
    // line does change it, and changes by code are reported too.
    toggle->setOn(false);
    toggle->setOn(true);
    EXPECT_EQ(notes, "on off on ");
}

TEST_F(WidgetTest, ASwitchFlipsByATapOnItsTrackClearOfTheThumbEitherWay) {
    const auto toggle = root.add<ToggleSwitch>();
    toggle->changed.connect(root, [&](bool on) { notes += on ? "on " : "off "; });
    tap({120, 28});
    // Gives the thumb time to reach the other end, so that the second tap is clear of it as well.
    advance(30);
    tap({10, 28});
    EXPECT_EQ(notes, "on off ");
}

TEST_F(WidgetTest, ASliderHasItsMaximumAtTheTopAndReportsOnlyThePlayer) {
    const auto slider = root.add<Slider>(picture(20, 20), 120, 0, 100);
    std::vector<int> reports;
    slider->changed.connect(root, [&](int value) { reports.push_back(value); });
    slider->setValue(50);
    // The thumb keeps its distance from the finger: 20 and 40 pixels upward turn 50 into 70 and
    // 90, with no jump on grabbing it off centre. Beyond the end the value stays at 100, which is
    // reported once. The tap at 90 then moves the thumb there, giving 20. The 50 set by code is
    // never reported.
    drag({10, 52}, {10, -148});
    tap({10, 90});
    EXPECT_THAT(reports, testing::ElementsAre(70, 90, 100, 20));
}

TEST_F(WidgetTest, AnInputTakesDigitsWhileItHasTheKeyboard) {
    const auto input = root.add<DigitInput>(200, 60);
    input->changed.connect(root, [&] { notes += input->text() + " "; });
    // Four ways to lose the keyboard. After each one the 9 must be ignored and text input switched
    // off.
    const Callback endings[] = {[&] { stage.key(Key::Enter); },
                                [&] {
                                    tap({500, 500});
                                },
                                [&] {
                                    const auto alert = Alert::show("Leave?", "", {});
                                    // The alert lives for one step and closes again, yet the field
                                    // must not get the keyboard back.
                                    stage.step();
                                    alert->release();
                                },
                                [&] { input->release(); }};
    for (const Callback& end : endings) {
        notes.clear();
        input->setText("5");
        tap({50, 30});
        EXPECT_TRUE(runtime.textInput);
        stage.text("x");
        // The dash is dropped and both digits arrive in a single report, so 5 becomes 512. The x
        // before it causes no report.
        stage.text("1-2");
        stage.key(Key::Backspace);
        end();
        stage.text("9");
        EXPECT_EQ(notes, "512 51 ");
        EXPECT_FALSE(runtime.textInput);
    }
}

} // namespace
} // namespace gw
