/*
 * Plays the love bonus from a forced spin until the mini-game has closed, and checks the meters,
 * the sounds and what the base game does next. start() and startAutoplay() force a prize and end
 * in awaitBonus(), which splits the win into lineWin and prize; playOut() then opens boxes until
 * the game is gone and compares the win with that sum. A start must therefore come before
 * playOut(), and expectTaken() after it, once the win may be taken. The loops over endings go
 * through one running game, so what one round leaves behind can show in the next.
 */
#include "objects/game/minigames/lovegame/LoveGame.h"
#include "aplay/AutoPlayController.h"
#include "collect/CollectUtil.h"
#include "objects/game/minigames/MiniGameFixture.h"
#include "objects/game/minigames/lovegame/AssetsLove.h"
#include "platform/audio/SoundChannel.h"

namespace gw {
namespace {

constexpr int kFirstLevel = CExtended::PRIZE_ID__EXTERNAL_BONUS_PRIZE;
constexpr int kSecondLevel = CExtended::PRIZE_ID__EXTERNAL_BONUS_NEXT_LEVEL;
constexpr int kMystery = CExtended::PRIZE_ID__EXTERNAL_BONUS_MISTERY_PRIZE;
constexpr int kWithVolcanoes = CExtended::PRIZE_ID__EXTERNAL_BONUS_PLUS_VOLCANO_BONUS;
// kWithVolcanoes is left out: volcano games follow that ending, so the win is not yet to be taken
// when the bonus closes.
constexpr std::array kEndings{kFirstLevel, kSecondLevel, kMystery};

class LoveBonus : public MiniGameFixture {
protected:
    static bool counting() { return CollectUtil::getInstance()->activate; }

    bool boxesWait() {
        // One box answers for all five. Before they are built there is none to find, and that
        // counts as not waiting.
        const auto box = app().find<Button>("love_box");
        return box && box->enabled();
    }
    void awaitBonus() {
        ASSERT_TRUE(app().runUntil([] { return model().currentMiniGame != nullptr; }));
        // At this moment the meter shows the line win alone, while the maths already hold both
        // parts. With 20 on the lines and a prize of 300, winMeter() gives 20 and credit_GetWin()
        // 320.
        lineWin = winMeter();
        prize = math().getWinMoney();
        ASSERT_EQ(math().credit_GetWin(), lineWin + prize);
    }
    void start(int prizeId) {
        ASSERT_NO_FATAL_FAILURE(spin(prizeId));
        awaitBonus();
    }
    /// Picks whenever boxes wait, until `done` says so; that is asked on every frame.
    void playUntil(const std::function<bool()>& done) {
        ASSERT_TRUE(app().runUntil(
            [&] {
                if (boxesWait())
                    app().tap("love_box");
                return done();
            },
            120s));
    }
    void playOut(const std::function<void()>& everyFrame = [] {}) {
        // Weak, since a shared pointer held here would itself keep the game alive and fail the
        // expired() check below.
        const std::weak_ptr<Node> game = model().currentMiniGame;
        const auto end = [&] {
            // The end is also asked on the frame that closes the game, when everyFrame has no
            // bonus left to look at.
            if (model().currentMiniGame)
                everyFrame();
            return !model().currentMiniGame;
        };
        ASSERT_NO_FATAL_FAILURE(playUntil(end));
        app().step();

        EXPECT_EQ(winMeter(), lineWin + prize);
        EXPECT_EQ(math().credit_GetWin(), lineWin + prize);
        EXPECT_TRUE(ended());
        EXPECT_TRUE(game.expired());
        EXPECT_FALSE(AssetsLove::isLoaded());
        for (const auto& layer : {ui().girlAndManContainer, ui().bigWinContainer, ui().vulkanHolder})
            EXPECT_THAT(layer->children(), testing::IsEmpty());
        EXPECT_THAT(app().logged("missing picture"), testing::IsEmpty());
    }
    void expectTaken() {
        // Both figures are read before the tap, which moves the win into the credit: 320 won on a
        // credit of 5000 must end as 5320 and 0.
        const Credits win = math().credit_GetWin();
        const Credits credit = creditMeter();
        ASSERT_TRUE(app().tap("takewin"));
        ASSERT_TRUE(app().runUntil([] { return !counting(); }));
        EXPECT_EQ(creditMeter(), credit + win);
        EXPECT_EQ(winMeter(), 0);
    }
    void startAutoplay(int prizeId) {
        // One round is the spin that brings the bonus; the second shows whether autoplay goes on
        // after it.
        AutoPlayController::getInstance().autoplayOptions.autoplay_rounds = 2;
        AutoPlayController::getInstance().autoplayBtnEnabled(true);
        math().setDemoDirect(prizeId);
        ASSERT_TRUE(app().tap("autoplay_start"));
        awaitBonus();
        // Replaces the request, so that autoplay's next spin is not asked for a bonus again.
        math().setDemoDirect(CExtended::PRIZE_ID__NONE);
    }

    Credits lineWin = 0, prize = 0;
};

TEST_P(LoveBonus, EachEndingCountsThePrizeOnTopOfTheLineWin) {
    for (const int ending : kEndings) {
        SCOPED_TRACE(ending);
        const int bonuses = medalCount("wlb");
        ASSERT_NO_FATAL_FAILURE(start(ending));
        // Sounds are counted afresh for each ending, while the medal count is compared with its
        // value before the round.
        app().sounds().clear();
        bool wonScreen = false;
        ASSERT_NO_FATAL_FAILURE(playOut([&] {
            ASSERT_GE(winMeter(), lineWin);
            wonScreen |= app().showsText("YOU WON") && app().showsText(std::to_string(prize));
        }));

        EXPECT_TRUE(wonScreen);
        // A true comparison counts as 1, so each of these three sounds must be heard once with its
        // own ending and not at all with the other two.
        EXPECT_EQ(app().sounds().count("girlsad"), ending == kFirstLevel);
        EXPECT_EQ(app().sounds().count("bonusboy2"), ending == kSecondLevel);
        EXPECT_EQ(app().sounds().count("bonusmaxprize"), ending == kMystery);
        EXPECT_EQ(app().sounds().count("bonusend"), 1);
        EXPECT_EQ(medalCount("wlb"), bonuses + 1);
        EXPECT_EQ(message(), ending == kMystery ? "TOTAL WIN:    " + std::to_string(lineWin + prize)
                                                : "LOVE BONUS PAYS:  " + std::to_string(prize));
        EXPECT_EQ(amountOn(ui().winTF2), lineWin + prize);
        ASSERT_NO_FATAL_FAILURE(expectTaken());
    }
}

TEST_P(LoveBonus, StopFinishesTheCountAndNoOtherButtonDisturbsIt) {
    for (const int ending : kEndings) {
        SCOPED_TRACE(ending);
        ASSERT_NO_FATAL_FAILURE(start(ending));
        bool wonScreen = false;
        ASSERT_NO_FATAL_FAILURE(playOut([&] {
            mash({"takewin", "risk", "spin", "stop", "love_box"});
            // Stop was among the presses just made, so a running count must already be finished
            // here.
            ASSERT_FALSE(counting());
            wonScreen |= app().showsText("YOU WON");
        }));
        // With the buttons pressed all the time, the mystery ending must pass without the screen
        // that the unhurried test above sees.
        EXPECT_EQ(wonScreen, ending != kMystery);
        ASSERT_NO_FATAL_FAILURE(expectTaken());
    }
}

TEST_P(LoveBonus, ACountThatOutlastsTheBonusIsFinishedWhenItCloses) {
    ASSERT_NO_FATAL_FAILURE(start(kFirstLevel));
    ASSERT_NO_FATAL_FAILURE(playUntil(counting));
    // The count goes by frames, so holding it back stands in for a prize too large to count in time.
    playOut([] { CollectUtil::getInstance()->takeWin(); });
}

TEST_P(LoveBonus, ThePickedBoxHoldsTheFirstRecordAndTheManStepsUpToTheFarOnes) {
    for (int box = 0; box < 5; ++box) {
        SCOPED_TRACE(box);
        ASSERT_NO_FATAL_FAILURE(start(kFirstLevel));
        // The tap succeeds as soon as a box can be reached, which is while it still drops; that
        // press must open nothing.
        ASSERT_TRUE(app().runUntil([this] { return app().tap("love_box"); }));
        EXPECT_THAT(app().findAll<LovePrizeVO>(), testing::IsEmpty()) << "picked while the boxes drop";
        ASSERT_TRUE(app().runUntil([this] { return boxesWait(); }));
        EXPECT_EQ(ui().girlAndManContainer->alpha, 1);

        app().sounds().clear();
        ASSERT_TRUE(app().tap(*app().findAll("love_box").at(box)));
        // A second pick straight after the first, wrapping from box 4 to box 0, must change
        // nothing: the loop below expects a single box that is not greyed.
        app().tap(*app().findAll("love_box").at((box + 1) % 5));
        // Boxes 1 and 4 are the far ones, where no boom has sounded yet right after the tap; at
        // the other three it comes at once.
        EXPECT_EQ(app().sounds().count("bonusboom"), box == 1 || box == 4 ? 0 : 1);

        auto records = math().love_getPrizes(0);
        // The picked box gets record 0, and the box that record would have filled gets the picked
        // one's. For box 3 the order becomes 3, 1, 2, 0, 4.
        std::swap(records[0], records[box]);
        const auto views = app().findAll<LovePrizeVO>();
        ASSERT_EQ(views.size(), 5U);
        for (int slot = 0; slot < 5; ++slot) {
            EXPECT_EQ(views[slot]->type, records[slot].WLB_type);
            EXPECT_EQ(views[slot]->price, records[slot].WLB_win);
            EXPECT_EQ(views[slot]->greyed, slot != box);
        }
        ASSERT_NO_FATAL_FAILURE(playOut());
    }
}

TEST_P(LoveBonus, TheBoxesComeOnceTheWordHasGoneAfterTheLoad) {
    ASSERT_NO_FATAL_FAILURE(start(kFirstLevel));
    ASSERT_TRUE(app().runUntil([] { return !model().currentMiniGame->children().empty(); }));
    const Seconds wordShown = app().elapsed();
    ASSERT_TRUE(app().runUntil([this] { return app().sounds().count("boxdown1") > 0; }, 5s));
    // The atlases load at one a frame as the word shows; 0.6 s after that the scene is built, and 0.5 s later
    // the boxes begin to drop.
    EXPECT_GE(app().elapsed() - wordShown, 1.1s);
    EXPECT_LT(app().elapsed() - wordShown, 1.3s);
}

TEST_P(LoveBonus, TheMusicFadesOnIntoTheBaseGame) {
    constexpr double kFadePerSecond = 1.0 / 20;
    ASSERT_NO_FATAL_FAILURE(start(kFirstLevel));
    // A reference, not a copy, so that the last check sees the list as it is after the fade.
    const auto& loops = SoundController::getInstance().loops();
    // Held here, since it leaves the list when it has run down.
    const LoopPtr music = [&loops] {
        for (const LoopPtr& loop : loops)
            if (loop->sound.path.find("bonusloop") != std::string::npos)
                return loop;
        return LoopPtr();
    }();
    ASSERT_TRUE(music);

    ASSERT_NO_FATAL_FAILURE(playUntil([this] { return app().sounds().count("bonusend") > 0; }));
    const Seconds endPicture = app().elapsed();
    EXPECT_TRUE(music->loopMuted);
    ASSERT_NO_FATAL_FAILURE(playOut());
    ASSERT_TRUE(music->soundsChannelLoop);
    // The fade runs from the end picture on: 4 s later the volume should be 1 - 4 * 0.05 = 0.8.
    EXPECT_NEAR(music->soundsChannelLoop->volume(),
                1 - (app().elapsed() - endPicture).count() * kFadePerSecond, 0.01);

    ASSERT_TRUE(app().runUntil([&] { return !music->soundsChannelLoop; }, 20s));
    EXPECT_NEAR((app().elapsed() - endPicture).count(), 1 / kFadePerSecond, 0.1);
    EXPECT_THAT(loops, testing::Not(testing::Contains(music)));
}

TEST_P(LoveBonus, AutoplayWaitsForThePickAndGoesOnAfterwards) {
    for (const int ending : kEndings) {
        SCOPED_TRACE(ending);
        ASSERT_NO_FATAL_FAILURE(startAutoplay(ending));
        // Nobody taps a box in this time, so boxes still waiting afterwards show that autoplay
        // does not pick for the player.
        app().run(20s);
        EXPECT_TRUE(boxesWait());
        ASSERT_NO_FATAL_FAILURE(playOut([this] {
            mash({"takewin", "risk", "spin", "stop", "autoplay_pause"});
        }));

        const Credits credit = creditMeter();
        ASSERT_TRUE(app().runUntil([] { return model().isReelsSpined; }, 1.1s));
        ASSERT_TRUE(app().runUntil(atRest));
        // The credit was read before autoplay took the win, so the win comes in and one bet goes
        // out: 5000 + 320 - 20 = 5300.
        EXPECT_EQ(creditMeter(), credit + lineWin + prize - math().bet_GetTotalBet());
    }
}

TEST_P(LoveBonus, VolcanoGamesWonWithItFollowBeforeAnySpin) {
    for (const bool autoplay : {false, true}) {
        SCOPED_TRACE(autoplay ? "under autoplay" : "by hand");
        ASSERT_NO_FATAL_FAILURE(autoplay ? startAutoplay(kWithVolcanoes) : start(kWithVolcanoes));
        ASSERT_NO_FATAL_FAILURE(playOut());
        // While volcano games are owed, none of these presses may take the win or start a spin.
        mash({"takewin", "risk", "spin", "stop"}, 3s);
        EXPECT_EQ(model().globalGameMode, Model::VULKAN_MODE_BEGIN);
        EXPECT_FALSE(model().isReelsSpined);
        EXPECT_EQ(math().credit_GetWin(), lineWin + prize);

        ASSERT_TRUE(playToRest(app()));
        if (autoplay) {
            EXPECT_EQ(AutoPlayController::getInstance().autoplayOptions.autoplay_rounds, 0);
        } else {
            // The volcano games add to the bonus win instead of replacing it.
            EXPECT_GT(winMeter(), lineWin + prize);
            EXPECT_EQ(winMeter(), math().credit_GetWin());
            ASSERT_NO_FATAL_FAILURE(expectTaken());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, LoveBonus, testing::Values(Layout::Large, Layout::Mobile));

} // namespace
} // namespace gw
