/*
 * Plays spins with forced outcomes and checks the reels, the bonus wilds, the win lines, the
 * meters and the conditions under which a spin may start. A test enters the game in a chosen
 * layout, then either calls spinFor, which leaves the spin running so that its stages can be
 * watched, or play, which is used where only the finished spin matters. The expected reel picture
 * comes from MathController, while the state on screen comes from UIController, Model and the node
 * tree. These are reached through static accessors, so a test has to enter the game before it
 * reads them.
 */
#include "BaseGame.h"
#include "collect/CollectUtil.h"
#include "filestorage/SaveController.h"
#include "objects/game/Reels.h"
#include "objects/game/Wild3x.h"
#include "objects/vo/WinLineFrameVO.h"
#include "screens/prototype/GameFSBase.h"
#include "ui/IButtonBar.h"
#include "ui/components/Messages.h"
#include "ui/components/TopLogo.h"

#include <set>

namespace gw {
namespace {

using SpinTest = BaseGame;

// Compares every symbol on every reel, including rows beyond the visible ones, with the window
// held by the maths. Columns are looked up by reelId, so the order of the reels in the holder does
// not matter. It is meaningful only once the reels have stopped.
void expectReelsShowTheWindow() {
    const MathBase& bridge = MathController::getInstance();
    const ExtendedMatrix window = bridge.getExtendedMatrix();
    for (const auto& reel : UIController::getInstance().reelsHolder->reels)
        for (int row = 0; row < Reel::ALL_REEL_SYMBOLS; ++row)
            EXPECT_EQ(reel->symbols[row]->sid, window[reel->reelId()][row]) << reel->reelId() << "/" << row;
}

TEST(MathBase, HasNoWindowOfItsOwn) {
    EXPECT_EQ(MathBase().getExtendedMatrix(), ExtendedMatrix{});
}

TEST_F(SpinTest, ReelsWindUpInTurnAndStopFromTheLeftOnTheWindow) {
    enter(mobileLayout());
    ASSERT_TRUE(spinFor(app(), "NO PRIZE"));
    // The bet of 20 leaves the starting 1500 as soon as the spin begins, and the save is updated
    // at the same moment.
    EXPECT_EQ(shown(ui().creditTF), "1480");
    EXPECT_EQ(SaveController::getInstance()->getMoneyFromSave(), 1480);
    EXPECT_EQ(ui().messagesTF->text(), "GOOD LUCK!");

    // Zero stands for not seen yet, which works because frames are counted from 1. Each entry
    // keeps the first frame in which its reel was seen in that mode.
    std::array<int, 5> cruising{}, resting{};
    int windUp = 0;
    for (int frame = 1; frame < 1000 && !atRest(); ++frame) {
        app().step();
        for (const auto& reel : ui().reelsHolder->reels) {
            const int id = reel->reelId();
            if (!cruising[id] && reel->mode() == Reel::MODE_ROTATE)
                cruising[id] = frame;
            if (!resting[id] && reel->mode() == Reel::MODE_WAIT)
                resting[id] = frame;
        }
        // Keeps the lowest offset of the last reel, that is, how far it was pulled back before it
        // ran forward.
        windUp = std::min(windUp, ui().reelsHolder->reels.back()->offset);
    }
    // Each reel reaches full speed two frames after its left neighbour.
    EXPECT_EQ(cruising, (std::array{50, 52, 54, 56, 58}));
    EXPECT_EQ(windUp, -32);
    EXPECT_TRUE(std::is_sorted(resting.begin(), resting.end()));
    expectReelsShowTheWindow();
    EXPECT_TRUE(ui().spinButton->enabled());
    EXPECT_FALSE(ui().takeWinButton->enabled());
}

TEST_F(SpinTest, WildsAreNudgedIntoViewEitherWayAndExpandBeforeTheLines) {
    enter(mobileLayout());
    // Holds true once a nudge with a positive offset was seen and false once a negative one was.
    // Spins repeat until both are in the set, 40 at most, because the forced outcome does not fix
    // the direction.
    std::set<bool> nudgedDown;
    for (int spin = 0; spin < 40 && nudgedDown.size() < 2; ++spin) {
        ASSERT_TRUE(spinFor(app(), "BONUS VERTICAL WILD"));
        ASSERT_TRUE(app().runUntil([&] {
            for (const auto& reel : ui().reelsHolder->reels)
                if (reel->mode() == Reel::MODE_DOVOROT && reel->offset != 0)
                    nudgedDown.insert(reel->offset > 0);
            // The first child of the holder marks the moment to look: the expanded wild is there,
            // and no line frame has been added yet.
            return ui().winlinesHolder->children().size() == 1;
        }));
        expectReelsShowTheWindow();
        EXPECT_TRUE(app().find<Wild3x>());
        EXPECT_FALSE(app().find<WinLineFrameVO>());
        ASSERT_TRUE(playToRest(app()));
        EXPECT_NE(ui().topLogo->currentState, TopLogo::BASIC_LOGO) << "one wild hints at a bonus";
    }
    EXPECT_EQ(nudgedDown.size(), 2U);
}

TEST_F(SpinTest, ALongSpinIsOutlinedUntilTheLastReelRests) {
    enter(mobileLayout());
    ASSERT_TRUE(spinFor(app(), "BONUS WILD"));
    // Each reel is fed five symbols more than its left neighbour. The man wild gives the last two reels
    // long spins: the first 20 symbols longer, the second 40.
    std::array<int, 5> fedBeyondFirst{};
    for (int reel = 0; reel < 5; ++reel)
        fedBeyondFirst[reel] = math().getSymbolRemain(reel) - math().getSymbolRemain(0);
    // The fourth reel gets 3 * 5 + 20 = 35 symbols more than the first, and the fifth 4 * 5 + 40 =
    // 60.
    EXPECT_EQ(fedBeyondFirst, (std::array{0, 5, 10, 35, 60}));
    ASSERT_TRUE(app().runUntil([&] { return app().isShown("starlines"); }));
    EXPECT_EQ(app().sounds().count("additional_spin"), 1);
    ASSERT_TRUE(app().runUntil([] { return !Model::getInstance().isReelsSpined; }));
    EXPECT_FALSE(app().isShown("starlines"));
    for (const auto& reel : ui().reelsHolder->reels)
        EXPECT_EQ(reel->mode(), Reel::MODE_WAIT);
}

TEST_F(SpinTest, LinesShowOneAtATimeAndTheSpinEndsAfterTheirFirstPass) {
    enter(largeLayout());
    ASSERT_TRUE(spinFor(app(), "MULTI LINE PRIZE"));
    ASSERT_TRUE(app().runUntil([] { return CollectUtil::getInstance()->activate; }));
    EXPECT_EQ(ui().messagesTF->text(), "GAME PAYS:    " + std::to_string(math().credit_GetWin()));

    app().run(0.5s);
    const auto frames = app().findAll<WinLineFrameVO>();
    // With a single line the loop below could not tell taking turns from staying visible.
    ASSERT_GE(frames.size(), 2U);
    for (const auto& due : frames) {
        EXPECT_FALSE(atRest());
        for (const auto& frame : frames)
            EXPECT_EQ(frame->visible, frame == due);
        // The extra step carries the check past the two-second boundary and into the next line's
        // turn.
        app().run(2s + kStep);
    }
    ASSERT_TRUE(playToRest(app()));
    EXPECT_EQ(shown(ui().winTF), std::to_string(math().credit_GetWin()));
    EXPECT_TRUE(ui().takeWinButton->enabled());
}

TEST_F(SpinTest, StopFillsTheMeterAtOnceAndEndsThePresentationASecondLater) {
    enter(largeLayout());
    ASSERT_TRUE(spinFor(app(), "K X 5"));
    ASSERT_TRUE(app().runUntil([] { return ui().stopButton->visible; }));
    // A few steps let the count begin, so that Space has something to cut short.
    app().step(5);
    app().key(Key::Space);
    EXPECT_EQ(shown(ui().winTF), std::to_string(math().credit_GetWin()));
    // Looking at 0.9 and again at 1.1 seconds brackets the one-second delay.
    app().run(0.9s);
    EXPECT_FALSE(atRest());
    app().run(0.2s);
    EXPECT_TRUE(atRest());
    EXPECT_FALSE(ui().stopButton->visible);
}

TEST_F(SpinTest, AHintStaysThroughTheNextSpinOnly) {
    enter(mobileLayout());
    play("BONUS VERTICAL WILD");
    // Later spins may bring a hint of their own; it is the first without one that shows the count.
    for (int spin = 0; spin < 50; ++spin) {
        play("NO PRIZE");
        ASSERT_NE(ui().topLogo->currentState, TopLogo::BASIC_LOGO);
        if (Model::getInstance().hintLogoTime == 1)
            break;
    }
    // The hint goes when this spin starts, not when it ends, so the spin is not played to rest.
    ASSERT_TRUE(spinFor(app(), "NO PRIZE"));
    EXPECT_EQ(ui().topLogo->currentState, TopLogo::BASIC_LOGO);
}

TEST_F(SpinTest, NoSpinStartsWithoutCover) {
    enterWithMoney(mobileLayout(), 39);
    // Takes 39 down to 19, one short of the next bet of 20.
    play("NO PRIZE");
    EXPECT_FALSE(ui().spinButton->enabled());
    ui().activeButtonBar->redrawConfiguredButtons();
    EXPECT_FALSE(ui().spinButton->enabled());
    // Calls the controller directly, past the disabled button, to show that the refusal does not
    // depend on the button alone.
    Controller::getInstance().startReelsSpin();
    EXPECT_TRUE(atRest());

    ASSERT_TRUE(app().tap("lines_up"));
    EXPECT_EQ(shown(ui().linesTF), "5");
    EXPECT_TRUE(ui().spinButton->enabled());

    SaveController::getInstance()->updateSaveObject(19);
    app().restart();
    ASSERT_TRUE(app().enterGame());
    EXPECT_FALSE(ui().spinButton->enabled());
}

TEST_F(SpinTest, KeysActOnlyWhileTheGameIsInFront) {
    enter(mobileLayout(Device::Desktop));
    // Presses Space and reports whether the reels left their rest. A spin let through by one check
    // would also fail those after it.
    const auto spaceSpins = [&] {
        app().key(Key::Space);
        return !atRest();
    };

    app().key(Key::Back);
    EXPECT_FALSE(spaceSpins()) << "behind the exit prompt";
    ASSERT_TRUE(tapWhenReady(app(), "No"));
    ASSERT_TRUE(tapWhenReady(app(), "allsettings"));
    EXPECT_FALSE(spaceSpins()) << "behind the menu";
    ASSERT_TRUE(tapWhenReady(app(), "menu_home"));
    EXPECT_FALSE(spaceSpins()) << "while the launcher slides in";
    ASSERT_TRUE(tapWhenReady(app(), "play"));
    app().run(0.3s);
    ASSERT_TRUE(app().tap("allsettings"));
    ASSERT_TRUE(tapWhenReady(app(), "menu_settings"));
    EXPECT_FALSE(spaceSpins() || app().tap("spin")) << "while the side panel slides in";

    ui().topLevelWrapper->goToGame();
    EXPECT_TRUE(spaceSpins());
    app().key(Key::Space);
    // The game began with 3500, so a second bet would have left 3460.
    EXPECT_EQ(math().credit_GetMoney(), 3480) << "one bet for two presses";
}

} // namespace

} // namespace gw
