/*
 * Plays the double-up that follows a win, by choosing red or black, and checks the money, the card
 * history and the drawn picture. winSomething() and open() lead to the first choice; playUntil()
 * goes on from there until a turn ends as wanted, leaving stake and credit as they stood before
 * that choice. expectBackWith() then checks where the win went and proves with a new spin and a
 * new double-up that the game is free again. The later tests compare rendered pixels to see what
 * the turning card covers, and take single card images apart.
 */
#include "objects/game/minigames/risk/RiskGame.h"
#include "AssetsBase.h"
#include "collect/CollectUtil.h"
#include "objects/game/minigames/MiniGameFixture.h"
#include "platform/display/Clip.h"
#include "platform/display/Image.h"

namespace gw {
namespace {

constexpr int kNoPrize = CExtended::PRIZE_ID__NONE;
constexpr int kSeveralLines = CExtended::PRIZE_ID__MULTI_LINE_PRIZE;

class DoubleUp : public MiniGameFixture {
protected:
    void winSomething() {
        do {
            // A win on several lines may still be one that cannot be doubled, so it spins again
            // until the maths offer the risk game.
            ASSERT_NO_FATAL_FAILURE(spin(kSeveralLines));
            ASSERT_TRUE(app().runUntil(atRest));
        } while (!math().risk_isActive());
    }
    void awaitTurn() {
        ASSERT_TRUE(app().runUntil(
            [this] { return app().canTap("red") && app().find<Button>("red")->enabled(); }, 4s));
    }
    void open() {
        ASSERT_NO_FATAL_FAILURE(winSomething());
        ASSERT_TRUE(app().tap("risk"));
        awaitTurn();
    }

    // Won and Limit both double the stake; after Limit the maths allow no further double, so the
    // game closes as it does after Lost.
    enum class Turn { Won, Limit, Lost };
    /// Plays on, through new double-ups if need be, and stops at the moment a turn ends that way.
    void playUntil(Turn wanted) {
        for (int turn = 0; turn < 200; ++turn) {
            // After a won turn the same game offers the next choice; after the other two a new win
            // and a new game are needed.
            ASSERT_NO_FATAL_FAILURE(model().currentMiniGame ? awaitTurn() : open());
            // Read before the tap, because the maths settle the turn within it: a stake of 40 is
            // 80 or 0 on the lines below.
            stake = math().credit_GetWin();
            credit = creditMeter();
            // The colours alternate, beginning with black on turn 0.
            const bool onRed = turn % 2 != 0;
            ASSERT_TRUE(app().tap(onRed ? "red" : "black"));

            const GameCardVO& card = model().cardFC->card();
            const bool won = card.isRed() == onRed;
            ASSERT_EQ(math().credit_GetWin(), won ? 2 * stake : 0);
            // Newest first, the order in which the history test compares these cards with
            // riskValues.
            drawn.insert(drawn.begin(), card);
            const Turn result = !won ? Turn::Lost : math().risk_isActive() ? Turn::Won : Turn::Limit;
            if (result == wanted)
                return;
            if (result != Turn::Won) {
                // The closing has to be over before the next pass looks at currentMiniGame;
                // otherwise it would wait for a turn in a game that offers none.
                ASSERT_TRUE(app().runUntil([] { return atRest() && !model().currentMiniGame; }));
            }
        }
        FAIL() << "no such turn came";
    }

    /// The win has gone where it should; spin and double work again, and nothing late disturbs them.
    void expectBackWith(Credits expectedCredit) {
        ASSERT_TRUE(app().runUntil(atRest, 10s));
        EXPECT_EQ(creditMeter(), expectedCredit);
        EXPECT_EQ(winMeter(), 0);

        ASSERT_NO_FATAL_FAILURE(spin(kNoPrize));
        const std::string spinning = message();
        // Counted once the new spin is under way, so that a cash-out sound that comes later
        // belongs to a leftover of the finished game.
        const int cashOuts = app().sounds().count("resto_cashout");
        // Stops at the first change of the message as well, so that a late text is caught and
        // printed by the check that follows.
        ASSERT_TRUE(app().runUntil([&] { return atRest() || message() != spinning; }));
        EXPECT_TRUE(atRest()) << message();
        app().run(8s);
        EXPECT_EQ(app().sounds().count("resto_cashout"), cashOuts);
        EXPECT_TRUE(ended());
        EXPECT_FALSE(app().canTap("red") || app().canTap("black"));
        open();
    }

    // Both are as they stood before the latest choice, so a won turn must pay credit + 2 * stake
    // and a lost one leaves credit.
    Credits stake = 0, credit = 0;
    // Every card playUntil() has drawn in this test, over all its games, with the latest in front.
    std::vector<GameCardVO> drawn;
};

TEST_P(DoubleUp, AWonTurnDoublesTheWinAndOffersTheNextAfterAPause) {
    ASSERT_NO_FATAL_FAILURE(playUntil(Turn::Won));
    EXPECT_EQ(message(), "TOTAL WIN:    " + std::to_string(2 * stake));
    // Take win is not among the buttons, since it would end the game; the others must do nothing
    // during the pause.
    mash({"red", "black", "spin", "risk", "stop"}, 2.8s);
    EXPECT_TRUE(app().showsText("DOUBLE WIN"));
    EXPECT_EQ(model().cardFC->card(), drawn.front());
    EXPECT_EQ(winMeter(), 2 * stake);

    app().run(1s);
    // The offer is twice the win already made: a stake of 40 has become 80, and the text names
    // 160.
    EXPECT_TRUE(app().showsText("DOUBLE UP TO " + std::to_string(4 * stake) + "!"));
    ASSERT_TRUE(app().tap("takewin"));
    expectBackWith(credit + 2 * stake);
}

TEST_P(DoubleUp, ALostTurnClearsTheWinAndClosesByItself) {
    ASSERT_NO_FATAL_FAILURE(playUntil(Turn::Lost));
    EXPECT_EQ(message(), "");
    // Here take win may be pressed too, because a lost turn leaves nothing to pay out.
    mash({"red", "black", "spin", "risk", "stop", "takewin"}, 2.8s);
    EXPECT_TRUE(app().showsText("DOUBLE LOST"));
    EXPECT_EQ(message(), "START NEW GAME");
    EXPECT_FALSE(atRest());
    expectBackWith(credit);
}

TEST_P(DoubleUp, TheLastAllowedDoubleIsTakenWhenItsFanfareEnds) {
    ASSERT_NO_FATAL_FAILURE(playUntil(Turn::Limit));
    // At the limit the win is paid without the player, so the button must be out of reach.
    EXPECT_FALSE(app().tap("takewin"));
    EXPECT_EQ(app().sounds().count("risk_congratulations"), 1);
    EXPECT_EQ(medalCount("md"), 1);
    expectBackWith(credit + 2 * stake);
}

TEST_P(DoubleUp, TakeWinEndsItWhileChoosing) {
    ASSERT_NO_FATAL_FAILURE(open());
    // Added up before the tap; the presses that follow must neither pay the win a second time nor
    // choose a card.
    const Credits total = creditMeter() + math().credit_GetWin();
    ASSERT_TRUE(app().tap("takewin"));
    mash({"red", "black", "takewin", "risk"});
    expectBackWith(total);
}

TEST_P(DoubleUp, TakeWinDuringAWonTurnsCountCancelsTheNextTurn) {
    ASSERT_NO_FATAL_FAILURE(playUntil(Turn::Won));
    // Five frames on, the next turn is not offered yet, so the take has to cancel an offer still
    // to come.
    app().step(5);
    ASSERT_TRUE(app().tap("takewin"));
    expectBackWith(credit + 2 * stake);
}

// As when the settings page is opened: take win is not the only way out.
TEST_P(DoubleUp, ATakeFromOutsideLeavesNothingBehindInAnyState) {
    ASSERT_NO_FATAL_FAILURE(winSomething());
    const Credits total = creditMeter() + math().credit_GetWin();
    ASSERT_TRUE(app().tap("risk"));
    app().step(5);
    // Goes to the controller directly, which works even where the button cannot be pressed, as
    // after the last allowed double.
    Controller::getInstance().takeWin();
    ASSERT_NO_FATAL_FAILURE(expectBackWith(total));

    for (const Turn turn : {Turn::Lost, Turn::Limit}) {
        ASSERT_NO_FATAL_FAILURE(playUntil(turn));
        Controller::getInstance().takeWin();
        ASSERT_NO_FATAL_FAILURE(expectBackWith(credit + (turn == Turn::Lost ? 0 : 2 * stake)));
    }
}

TEST_P(DoubleUp, AChoiceFinishesTheLastTurnsCount) {
    // Only a stake of many high digits is still being counted when the next turn is offered.
    ASSERT_NO_FATAL_FAILURE(open());
    constexpr Credits kLongCount = 999'999;
    Credits counted = 0;
    // Shows each step on the win meter and keeps it in counted, so that the test can tell where
    // the count stopped.
    const auto showStep = [&counted](Credits win, Credits /*credit*/) {
        Controller::getInstance().collectFunctionUpdateBigWin(counted = win);
    };
    CollectUtil::getInstance()->collectMoneyBase(kLongCount, showStep, {}, {});
    ASSERT_TRUE(app().tap("red"));
    // No frame has run since the tap, so the choice itself must have brought the count to its
    // final value.
    EXPECT_EQ(counted, kLongCount);
    app().run(2.9s);
    // Red may win or lose here, so the meter is compared with the maths and not with a fixed sum.
    EXPECT_EQ(winMeter(), math().credit_GetWin());
}

TEST_P(DoubleUp, TheHistoryKeepsTheLastNineCardsFromGameToGame) {
    // Each pass adds at least the losing card, and eleven cards are enough to push the oldest out
    // of a history of nine.
    while (drawn.size() < 11) {
        ASSERT_NO_FATAL_FAILURE(playUntil(Turn::Lost));
        ASSERT_TRUE(app().runUntil([] { return !model().currentMiniGame; }));
    }
    drawn.resize(9);
    EXPECT_EQ(model().riskValues, drawn);
}

TEST_P(DoubleUp, TheShuffleShowsANewCardEveryTenthOfASecond) {
    ASSERT_NO_FATAL_FAILURE(open());
    for (int card = 0; card < 300; ++card) {
        const GameCardVO last = model().cardFC->card();
        // Seven steps are enough for the next card to come; over 300 cards this also shows that
        // the shuffle does not repeat a card straight away.
        app().step(7);
        ASSERT_NE(model().cardFC->card(), last);
    }
    EXPECT_THAT(app().logged("missing picture"), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, DoubleUp, testing::Values(Layout::Large, Layout::Mobile));

class DoubleUpOnScreen : public DoubleUp {
protected:
    // Runs instead of the fixture's SetUp, so the money set there is not set here; what it adds is
    // a picture that can be read back.
    void SetUp() override {
        HarnessOptions options = GetParam() == Layout::Large ? largeLayout() : mobileLayout();
        options.rendering = Rendering::Offscreen;
        ASSERT_NO_FATAL_FAILURE(enter(options));
    }

    /// The box, in pixels, of what the shuffling card adds to the picture; empty if it cannot be seen.
    /// A compressed picture is not quite opaque everywhere, so that a shade or two may come through a cover.
    Rect whatTheShuffleShows() {
        constexpr int kUnseen = 2;
        const Ptr<CardHolder> shuffler = model().cardFC;
        // The stage is drawn twice with no step between, so the shuffling card is the one thing
        // that differs.
        shuffler->visible = false;
        const Bitmap without = app().stage().drawToBitmap();
        shuffler->visible = true;
        const Bitmap with = app().stage().drawToBitmap();
        // The box starts inside out, so that right stays below left unless some pixel differs.
        int left = with.width, top = with.height, right = 0, bottom = 0;
        for (int y = 0; y < with.height; ++y) {
            for (int x = 0; x < with.width; ++x) {
                const auto at = 4 * static_cast<std::ptrdiff_t>(y * with.width + x);
                const auto near = [](std::uint8_t a, std::uint8_t b) { return std::abs(a - b) <= kUnseen; };
                if (!std::equal(with.rgba.begin() + at, with.rgba.begin() + at + 4, without.rgba.begin() + at,
                                near)) {
                    left = std::min(left, x), top = std::min(top, y);
                    // Right and bottom lie one past the last pixel: a single one at x = 10 gives
                    // left 10, right 11 and width 1.
                    right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
                }
            }
        }
        return right > left ? Rect{left, top, right - left, bottom - top} : Rect{};
    }
};

// The card shuffles on beneath the turning card, which must hide all of it in every frame: a player would
// read two faces at once.
TEST_P(DoubleUpOnScreen, TheShuffleStaysHiddenUntilTheDrawnCardIsShown) {
    ASSERT_NO_FATAL_FAILURE(open());
    const Frames turning = AssetsBase::getAtlasRisk().getTextures("suit_");
    ASSERT_FALSE(turning.empty());
    const auto clips = app().findAll<Clip>();
    // The turning card is recognised by its first picture, the first of the atlas's suit_ frames.
    const auto clip = std::find_if(clips.begin(), clips.end(), [&](const Ptr<Clip>& each) {
        return each->frameTexture(0) == turning.front();
    });
    ASSERT_NE(clip, clips.end());
    ASSERT_TRUE(Harness::isShown(**clip));
    // The frames are set by hand and no step is run, so each one is looked at exactly once.
    for (int frame = 0; frame < (*clip)->frameCount(); ++frame) {
        (*clip)->setFrame(frame);
        const Rect shows = whatTheShuffleShows();
        EXPECT_TRUE(shows.empty()) << "frame " << frame + 1 << " lets " << shows.width << " x "
                                   << shows.height << " pixels at " << shows.x << ", " << shows.y
                                   << " through";
    }

    ASSERT_TRUE(app().tap("red"));
    // Once the choice is made the drawn card must lie open, so nearly its whole area should now
    // differ between the two pictures.
    const Rect card = visibleArea(*model().cardFC);
    const Rect shows = whatTheShuffleShows();
    EXPECT_NEAR(shows.width, card.width, 2);
    EXPECT_NEAR(shows.height, card.height, 2);
}

INSTANTIATE_TEST_SUITE_P(Layouts, DoubleUpOnScreen, testing::Values(Layout::Large, Layout::Mobile));

TEST(CardImage, ShowsAsManyPipsAsItsValueAndTurnsTheLowerOnes) {
    constexpr int kCornerPieces = 4, kTurnedCornerPieces = 2;
    // Indexed by value - 1: a seven has two of its pips turned, an eight four, and a court card
    // none.
    constexpr int kTurnedPips[] = {0, 1, 1, 2, 2, 2, 2, 4, 4, 4, 0, 0, 0};
    // The index is printed in the suit's colour, and a court card shows its figure of that suit.
    constexpr const char* kIndices[] = {"A_",  "02_", "03_", "04_", "05_", "06_", "07_",
                                        "08_", "09_", "10_", "J_",  "Q_",  "K_"};
    constexpr const char* kSuits[] = {"diamonds", "hearts", "spades", "clubs"};
    constexpr const char* kColours[] = {"RED", "RED", "BLACK", "BLACK"};
    constexpr const char* kCourts[] = {"jack_", "queen_", "king_"};
    Harness app;
    const Atlas& atlas = AssetsBase::getAtlasRisk();
    for (int value = 1; value <= 13; ++value) {
        // Runs through the suits with the values, so that 4 is diamonds, 5 hearts, 6 spades and 7
        // clubs, and the three court cards get a suit each.
        const int suit = value % 4;
        const auto card = app.stage().root().add<CardImage>(GameCardVO{std::to_string(value), suit});
        const auto& pieces = card->children();
        // Without the corners, a seven must have seven pieces, while a court card has its one
        // figure.
        EXPECT_EQ(std::ssize(pieces) - kCornerPieces, value <= 10 ? value : 1);
        EXPECT_EQ(
            std::count_if(pieces.begin(), pieces.end(), [](auto& piece) { return piece->rotation != 0; }),
            kTurnedPips[value - 1] + kTurnedCornerPieces);

        const auto printed = [&pieces](const Texture& picture) {
            return std::count_if(pieces.begin(), pieces.end(), [&picture](auto& piece) {
                // Pieces of another kind are passed over by the cast, which gives null for them.
                const auto* image = dynamic_cast<const Image*>(piece.get());
                return image && image->texture == picture;
            });
        };
        EXPECT_EQ(printed(atlas.getTexture(std::string(kIndices[value - 1]) + kColours[suit])), 2) << value;
        if (value > 10) {
            EXPECT_EQ(printed(atlas.getTexture(std::string(kCourts[value - 11]) + kSuits[suit])), 1) << value;
        }
    }
}

} // namespace
} // namespace gw
