/*
 * Plays the volcano bonus from the spin that wins it through the choice and the free games to the
 * end plate and the payment. The outcome is settled beforehand: seedFor() searches the bare slot
 * maths for a seed with the wanted ending, optionsFor() hands it to the harness, and trigger()
 * forces the same prize, so the game on screen repeats the run that was found. That holds only
 * while the first spin in the harness is the forced one. The tests then read the controllers and
 * the meters frame by frame, and some take the win early or build the plate and the big volcano
 * alone.
 */
#include "Controller.h"
#include "aplay/AutoPlayController.h"
#include "collect/CollectUtil.h"
#include "harness/Play.h"
#include "math/MathController.h"
#include "objects/game/minigames/MiniGameFixture.h"
#include "objects/game/vulkan/AssetsVulcano.h"
#include "platform/display/Clip.h"
#include "sounds/SoundController.h"
#include "ui/BigVolcano.h"
#include "ui/Rama.h"
#include "ui/UIController.h"
#include "ui/components/GoldNumber.h"
#include "ui/components/SplashScreen.h"
#include "ui/components/VolcanoSelector.h"

#include <gtest/gtest.h>

#include <set>

namespace gw {
namespace {

struct Ending {
    const char* name;
    int prizeId;
    // As seedFor() reads them: the bonus closes on a mystery prize, its last spin has winning
    // lines, and it closes with free spins left.
    bool mystery, lines, early;
    /// The total must be small enough to be doubled.
    bool small = false;
    /// Whether the total must pass, or stay within, the fifty bets past which a mystery count may be stopped.
    std::optional<bool> pastStop = {};
};

// In total bets: at a bet of 20 the limit lies at 1000.
constexpr Credits kStopBets = 50;

std::ostream& operator<<(std::ostream& out, const Ending& ending) {
    return out << ending.name;
}

// Some tests pick their ending by its index, so the order matters, and the names become parts of
// test names, which allow no spaces.
constexpr Ending kEndings[] = {
    {"Plain", CExtended::PRIZE_ID__VOLCANO_BONUS, false, false, false},
    {"PlainWithLines", CExtended::PRIZE_ID__VOLCANO_BONUS, false, true, false},
    {"Mystery", CExtended::PRIZE_ID__VOLCANO_BONUS, true, false, false},
    {"MysteryWithLines", CExtended::PRIZE_ID__VOLCANO_BONUS, true, true, false},
    {"EarlyClose", CExtended::PRIZE_ID__VOLCANO_BONUS_MAX_PRIZE, true, false, true},
    {"AfterLineWin", CExtended::PRIZE_ID__LINE_WIN_PLUS_VOLCANO_BONUS, false, true, false},
};

/// The first seed whose first volcano games end that way, found on the bare slot maths.
std::uint64_t seedFor(const Ending& ending) {
    // Starts at 1, because 0 is returned when no seed fits.
    for (std::uint64_t seed = 1; seed < 10000; ++seed) {
        // The seed goes through the runtime's own derivation, so that the maths here draw the same
        // outcomes as a harness started with it.
        CGameMath math(VirtualRuntime({.seed = seed}).outcomeSeed());
        math.init_from_dump(CGameMath::embedded_text());
        CCreditManager(math).setMoney(1'000'000);
        // Must be asked before the first start(), which is the spin that wins the volcano games.
        CExtended(math).requestDemoDirect(ending.prizeId);
        CReels reels(math);
        const CVolcano volcano(math);
        reels.start();
        int spinsLeft = volcano.getAddedSpins();
        // Plays on until the bonus closes. With 12 spins granted and the close after the 7th, 5
        // are left, and that counts as early.
        for (; volcano.isActive(); --spinsLeft)
            reels.start();
        // The lines are those of the last spin played, not of the one that won the bonus.
        if (volcano.isMysteryPrize() == ending.mystery && reels.getLines().empty() != ending.lines &&
            (spinsLeft > 0) == ending.early && (!ending.small || CRisk(math).isActive()) &&
            (!ending.pastStop ||
             (volcano.getTotalWin() > kStopBets * CBetManager(math).getTotalBet()) == *ending.pastStop))
            return seed;
    }
    ADD_FAILURE() << "no seed ends as " << ending.name;
    return 0;
}

HarnessOptions optionsFor(const Ending& ending, bool mobile) {
    HarnessOptions options = mobile ? mobileLayout() : largeLayout();
    options.seed = seedFor(ending);
    return options;
}

int mode() {
    return Model::getInstance().globalGameMode;
}

MainGameObject& meters() {
    return Model::getInstance().mainGameObject;
}

bool musicPlays() {
    const auto& loops = SoundController::getInstance().loops();
    return std::any_of(loops.begin(), loops.end(), [](const LoopPtr& loop) {
        // A muted loop may stay in the list while it fades, so it does not count as playing.
        return !loop->loopMuted && loop->sound.path.find("freegamesLoop") != std::string::npos;
    });
}

// Returns as soon as the games are won, before a volcano is chosen. It gives a bool because the
// fatal assertions cannot be used in a function that returns a value.
[[nodiscard]] bool trigger(Harness& app, const Ending& ending, bool autoplay = false) {
    if (!app.enterGame())
        return false;
    MathController::getInstance().setDemoDirect(ending.prizeId);
    if (autoplay)
        AutoPlayController::getInstance().autoplayBtnEnabled(true);
    return tapWhenReady(app, autoplay ? "autoplay_start" : "spin") &&
           app.runUntil([] { return mode() == Model::VULKAN_MODE_BEGIN; });
}

enum class Player { Patient, Hammering, Autoplay, AutoplayHammering };
// Indexed by the value of Player, so both lists must keep the same order.
constexpr std::array kPlayers{"Patient", "Hammering", "Autoplay", "AutoplayHammering"};

class VolcanoEndings : public testing::TestWithParam<std::tuple<Ending, Player, bool>> {};

TEST_P(VolcanoEndings, CountEverythingOnceAndReleaseThePlayerOnce) {
    const auto& [ending, player, mobile] = GetParam();
    const bool autoplay = player == Player::Autoplay || player == Player::AutoplayHammering;
    const bool hammering = player == Player::Hammering || player == Player::AutoplayHammering;
    Harness app(optionsFor(ending, mobile));
    ASSERT_TRUE(trigger(app, ending, autoplay));
    MathController& math = MathController::getInstance();
    // The bet of the winning spin has already been paid at this point, so the credit must stay as
    // it is until the win is taken.
    const Credits credit = meters().selectedCredit;
    const int rounds = AutoPlayController::getInstance().autoplayOptions.autoplay_rounds;
    ASSERT_TRUE(tapWhenReady(app, "volcano_selector"));

    Credits shown = 0, pending = 0;
    bool plateStood = false;
    // By hand the bonus ends with the game at rest; under autoplay it ends when the mode goes back
    // to normal for the next spin.
    for (int frame = 0; !Controller::getInstance().isAtRest() && mode() != Model::NORMAL_MODE; ++frame) {
        ASSERT_LT(frame, 60'000) << "the bonus hangs";
        if (hammering) {
            app.key(Key::Space);
            const UIController& ui = UIController::getInstance();
            // One of the four buttons each frame in turn, besides the space key, so that presses
            // fall into every phase of the bonus.
            app.tap(*std::array{ui.stopButton, ui.takeWinButton, ui.riskButton, ui.spinButton}[frame % 4]);
        }
        pending = math.credit_GetWin();
        // The meter may only climb, and never past what the maths already owe; a win counted twice
        // would break one of these checks.
        ASSERT_GE(meters().selectedWin, shown);
        shown = meters().selectedWin;
        ASSERT_LE(shown, pending);
        ASSERT_EQ(meters().selectedCredit, credit);
        if (mode() == Model::VULKAN_MODE_END) {
            // The music may stop once the whole win is on the meter, but not before.
            ASSERT_TRUE(shown == pending || musicPlays());
            // Latched, since the plate is not up in every frame of this phase.
            plateStood = plateStood || (app.showsText("PAY") && app.isShown("volcano_end"));
            for (const auto& held : UIController::getInstance().vulkanHolder->children()) {
                if (dynamic_cast<const GoldNumber*>(held.get())) {
                    ASSERT_EQ(held->children().size(), 1U) << "a prize stands on its number alone";
                }
            }
        }
        app.step();
    }

    EXPECT_TRUE(plateStood);
    EXPECT_EQ(shown, pending);
    EXPECT_FALSE(musicPlays());
    EXPECT_EQ(app.sounds().count("volcanoBW"), ending.mystery ? 1 : 0);
    const VulkanGameVO games = Model::getInstance().activeVulkanGame;
    // currentGame stands one past the last game played: after all of 12 games it is 13, but after
    // an early close in the 7th it is 8.
    EXPECT_EQ(games.currentGame <= games.allGames, ending.early);
    // The winning spin and the currentGame - 1 free ones make currentGame together; under autoplay
    // its next spin has begun as well.
    EXPECT_EQ(app.sounds().count("main_spin"), games.currentGame + autoplay);

    if (autoplay) {
        EXPECT_EQ(AutoPlayController::getInstance().autoplayOptions.autoplay_rounds, rounds - 1);
    } else {
        std::vector<std::string> plate;
        // Collects the texts in child order, which is the order the next check expects: the word,
        // the total, the games played.
        for (const auto& child : app.find("volcano_end")->children())
            if (const auto* field = dynamic_cast<const TextField*>(child.get()))
                plate.push_back(field->text());
        EXPECT_EQ(plate, (std::vector<std::string>{"PAY", std::to_string(pending),
                                                   std::to_string(games.currentGame - 1)}));
        EXPECT_FALSE(UIController::getInstance().stopButton->visible);

        // Weak, so that the test can see the pictures released; a shared pointer here would keep
        // them loaded.
        const std::weak_ptr page = AssetsVulcano::getAtlasVulkano().getTexture("volcano_end").page;
        const std::weak_ptr holdPage = AssetsVulcano::getAtlasVulkanoHold().getTexture("vfree_01").page;
        const std::weak_ptr bigPage = AssetsVulcano::getAtlasVulkanoBig().getTexture("volcano_big").page;
        ASSERT_TRUE(app.tap("takewin"));
        app.run(6s);
        EXPECT_EQ(meters().selectedCredit, credit + pending);
        ASSERT_TRUE(app.tap("spin"));
        app.step();
        // The atlases of the bonus may stay until the next spin begins, but no longer than its
        // first frame.
        EXPECT_TRUE(page.expired() && holdPage.expired() && bigPage.expired());
    }

    app.run(0.7s);
    // By now a new spin runs in either case, so the whole win has come in and one bet has gone
    // out: 5000 + 580 - 20 = 5560.
    EXPECT_EQ(meters().selectedCredit, credit + pending - meters().selectedBet);
    EXPECT_TRUE(Model::getInstance().isReelsSpined);
    EXPECT_TRUE(app.showsText("GOOD LUCK!"));
    const UIController& ui = UIController::getInstance();
    for (const auto& layer : {ui.vulkanHolder, ui.bigWinContainer, ui.particicleSprite})
        EXPECT_TRUE(layer->children().empty());
    EXPECT_FALSE(app.find("volcano_big"));
    // Without this autoplay would go on spinning, and its sounds could keep the list of loops from
    // emptying.
    AutoPlayController::getInstance().autoplayBtnEnabled(false);
    EXPECT_TRUE(app.runUntil([] { return SoundController::getInstance().loops().empty(); }, 25s));
}

INSTANTIATE_TEST_SUITE_P(All, VolcanoEndings,
                         testing::Combine(testing::ValuesIn(kEndings),
                                          testing::Values(Player::Patient, Player::Hammering,
                                                          Player::Autoplay, Player::AutoplayHammering),
                                          testing::Bool()),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + "_" +
                                    kPlayers[static_cast<int>(std::get<1>(test.param))] +
                                    (std::get<2>(test.param) ? "_Mobile" : "_Large");
                         });

TEST(VolcanoChoice, OpensWithTheGlowAndTakesOnePress) {
    Harness app(largeLayout());
    ASSERT_TRUE(trigger(app, kEndings[0]));
    const auto selectors = app.findAll<VolcanoSelector>();
    ASSERT_EQ(selectors.size(), 3U);
    // At 1.1 s the choice is still closed and by 1.3 s it is open, so the two waits fix the moment
    // to within 0.2 s.
    app.run(1.1s);
    EXPECT_FALSE(app.canTap("volcano_selector"));
    app.run(0.2s);
    EXPECT_TRUE(app.showsText("SELECT A VOLCANO"));
    ASSERT_TRUE(app.tap(*selectors[1]));
    EXPECT_FALSE(app.canTap("volcano_selector"));
    EXPECT_EQ(medalCount("vg"), 1);

    // Back to front: the two that were missed, then the one that flies.
    const std::vector<int> offered = MathController::getInstance().getVolcanoNumbers();
    const auto numbers = app.findAll<GoldNumber>();
    ASSERT_EQ(numbers.size(), 3U);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The first number offered belongs to the picked volcano, which is drawn last, so the
        // views show offered 1, 2 and 0 in that order.
        EXPECT_EQ(dynamic_cast<TextField&>(*numbers[i]->children().front()).text(),
                  std::to_string(offered[(i + 1) % 3]));
        EXPECT_EQ(numbers[i]->greyed, i < 2);
    }
}

TEST(VolcanoFreeSpins, HoldEachVolcanoOnceOnTheBetThatWonThem) {
    // This ending does not close early, so all the free spins are played, and the last count of
    // spins relies on that.
    Harness app(optionsFor(kEndings[1], true));
    ASSERT_TRUE(trigger(app, kEndings[1]));
    const Credits bet = MathController::getInstance().bet_GetTotalBet();
    ASSERT_TRUE(tapWhenReady(app, "volcano_selector"));
    ASSERT_TRUE(app.runUntil([] { return mode() == Model::VULKAN_MODE_PLAY; }));

    const Node& holds = *UIController::getInstance().vulkanHolder;
    const auto heldCells = [&holds] {
        // Two clips on one cell give the set one entry less than there are children, and that is
        // how a double hold shows.
        std::set<std::pair<double, double>> cells;
        for (const auto& clip : holds.children())
            cells.emplace(clip->x, clip->y);
        return cells;
    };
    while (mode() == Model::VULKAN_MODE_PLAY) {
        ASSERT_EQ(heldCells().size(), holds.children().size()) << "a cell held twice";
        ASSERT_EQ(meters().selectedBet, bet);
        app.step();
    }

    // Held cells stay volcanoes to the end, and every volcano of the last spin is held.
    std::set<std::pair<double, double>> volcanoes;
    const auto matrix = MathController::getInstance().getExtendedMatrix();
    for (int reel = 0; reel < MainGameObject::reelCount; ++reel)
        for (int row = 0; row < MainGameObject::rowCount; ++row)
            if (matrix[reel][row + 1] == kVolcanoId)
                volcanoes.emplace(Model::cellOrigin(reel, row).x, Model::cellOrigin(reel, row).y);
    EXPECT_EQ(heldCells(), volcanoes);
    // The spin that won the games is counted along with the free ones.
    EXPECT_EQ(app.sounds().count("main_spin"), Model::getInstance().activeVulkanGame.allGames + 1);
}

TEST(VolcanoResults, TheMysteryCountOffersStopOnlyPastFiftyBets) {
    struct Case {
        bool pastStop, autoplay;
    };
    for (const auto [pastStop, autoplay] : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::string(pastStop ? "past" : "within") + (autoplay ? " under autoplay" : " by hand"));
        // A copy, so that the limit can be asked for here without changing the shared ending.
        Ending ending = kEndings[2];
        ending.pastStop = pastStop;
        Harness app(optionsFor(ending, false));
        ASSERT_TRUE(trigger(app, ending, autoplay) && tapWhenReady(app, "volcano_selector"));
        // This sound comes with the mystery count, so the wait covers the choice and all the free
        // games.
        ASSERT_TRUE(app.runUntil([&app] { return app.sounds().count("volcanoBW") > 0; }, 600s));

        const UIController& ui = UIController::getInstance();
        const Credits threshold = kStopBets * meters().selectedBet;
        const Credits total = MathController::getInstance().m_volcano.getTotalWin();
        // Ends when stop appears or the count is over, whichever comes first; within the limit the
        // button must not have come by then.
        ASSERT_TRUE(app.runUntil(
            [&ui] { return ui.stopButton->visible || !CollectUtil::getInstance()->activate; }, 60s));
        ASSERT_EQ(ui.stopButton->visible, pastStop);
        if (pastStop) {
            // The button must come after the meter has passed the limit, not from the start
            // because the total will pass it.
            EXPECT_GT(meters().selectedWin, threshold);
            ASSERT_TRUE(app.tap(*ui.stopButton));
            app.step();
        }
        // Whether stopped or left to run, the count must end at the full total.
        EXPECT_EQ(meters().selectedWin, total);
        // Released to the player, or to autoplay's next spin.
        EXPECT_TRUE(app.runUntil(
            [] { return Controller::getInstance().isAtRest() || Model::getInstance().isReelsSpined; }, 20s));
    }
}

TEST(VolcanoResults, TheEndPlateWritesItsLinesAcrossItsWholeWidth) {
    Harness app(largeLayout());
    ASSERT_TRUE(app.enterGame());
    Model::getInstance().activeVulkanGame = VulkanGameVO(12);
    // One past the twelve games, as after a bonus played to its end; the plate must write 12 and
    // not 13.
    Model::getInstance().activeVulkanGame.currentGame = 13;
    Node& layer = *UIController::getInstance().bigWinContainer;
    for (const std::string total : {"580", "125000", "4300000"}) {
        SCOPED_TRACE(total);
        // Takes away the plate of the previous total, which would otherwise stay in the layer
        // beneath the new one.
        layer.releaseChildren();
        SplashScreen& plate = *layer.add<SplashScreen>(SplashScreen::VULKANO_END, total);
        plate.show();
        app.run(1.1s);

        std::vector<std::string> lines;
        // The first child gives the width that every line of text is measured against.
        const double width = plate.children().front()->width();
        for (const auto& child : plate.children())
            if (const auto* field = dynamic_cast<const TextField*>(child.get())) {
                lines.push_back(field->text());
                EXPECT_DOUBLE_EQ(field->width(), width) << field->text();
                // A scale of 1 means that the text fits as it is, even with the seven digits of
                // the largest total.
                EXPECT_EQ(field->fitScale(), 1) << field->text();
            }
        EXPECT_EQ(lines, (std::vector<std::string>{"PAY", total, "12"}));
    }
}

TEST(VolcanoResults, TheBigVolcanoRisesWithItsSmokeOverItsCraterAndThenStandsStill) {
    Harness app(mobileLayout());
    ASSERT_TRUE(app.enterGame());
    Node& behindTheFrame = *UIController::getInstance().bgrRama->volcanoSprite;
    const BigVolcano& volcano = *behindTheFrame.addAt<BigVolcano>({220, 359});
    ASSERT_EQ(volcano.children().size(), 1U) << "the volcano darkens nothing behind it";
    EXPECT_FALSE(volcano.clipRect);
    const Node& holder = *volcano.children().front();
    const Node& mountain = *holder.children().at(0);
    const auto& smoke = dynamic_cast<const Clip&>(*holder.children().at(1));
    // Before the rise the whole picture lies lower by the mountain's height; the same point is at
    // -65 once the mountain has come up to 0.
    EXPECT_EQ(smoke.position(), (Point{mountain.width() / 2 - 40, mountain.height() - 65}));

    bool shook = false;
    for (int frame = 0; frame < 119; ++frame) {
        app.step();
        // The shaking moves the holder, so mountain and smoke shake together and keep their places
        // in it.
        shook = shook || holder.position() != Point{};
    }
    EXPECT_TRUE(shook);
    // A small margin after the rise, so that the checks below begin when it is over.
    app.run(0.1s);
    for (int frame = 0; frame < 30; ++frame, app.step()) {
        ASSERT_EQ(holder.position(), Point{});
        ASSERT_EQ(mountain.y, 0);
        ASSERT_EQ(smoke.position(), (Point{mountain.width() / 2 - 40, -65}));
        ASSERT_EQ(smoke.pivotX, 0);
        ASSERT_EQ(smoke.pivotY, 0);
    }
}

TEST(VolcanoResults, AWinTakenOverTheirHeadCancelsTheRest) {
    const Ending& ending = kEndings[3];
    // The three waits let the take fall at different moments of the results, from just after they
    // begin to well into them.
    for (const Seconds wait : {0.1s, 5.0s, 9.0s}) {
        Harness app(optionsFor(ending, true));
        ASSERT_TRUE(trigger(app, ending) && tapWhenReady(app, "volcano_selector"));
        ASSERT_TRUE(app.runUntil([] { return mode() == Model::VULKAN_MODE_END; }, 600s));
        app.run(wait);
        // Added up just before the take, because the full win is owed even if the meter has not
        // counted that far.
        const Credits owed = meters().selectedCredit + MathController::getInstance().credit_GetWin();
        Controller::getInstance().takeWin();
        // Long enough for steps still planned by the results to show themselves, as a plate, a
        // volcano, music or a second payment.
        app.run(10s);

        EXPECT_EQ(meters().selectedCredit, owed);
        EXPECT_EQ(meters().selectedWin, 0);
        EXPECT_FALSE(app.find("volcano_end") || app.find("volcano_big") || musicPlays());
        EXPECT_TRUE(app.tap("spin") && Model::getInstance().isReelsSpined);
    }
}

TEST(VolcanoResults, TheBigVolcanoStandsWhileThePlateFadesAndThenGoes) {
    const Ending& ending = kEndings[2];
    Harness app(optionsFor(ending, false));
    ASSERT_TRUE(trigger(app, ending) && tapWhenReady(app, "volcano_selector"));
    ASSERT_TRUE(app.runUntil([] { return Controller::getInstance().isAtRest(); }, 600s));
    // Held by pointer, so that both can still be looked at while they are on their way out.
    const auto volcano = app.find("volcano_big");
    const auto plate = app.find("volcano_end");
    ASSERT_TRUE(volcano && plate);
    const Point standing = volcano->position();

    ASSERT_TRUE(app.tap("takewin"));
    // The fade of 0.3 s in whole steps; the loop stops one short of it, so the volcano must stand
    // unchanged up to the last moment.
    const long stand = std::lround(0.3s / kStep);
    for (long step = 1; step < stand; ++step) {
        app.step();
        ASSERT_TRUE(app.find("volcano_big"));
        EXPECT_EQ(volcano->alpha, 1);
        EXPECT_EQ(volcano->position(), standing);
    }
    EXPECT_LT(plate->alpha, 0.1);
    app.step(2);
    EXPECT_FALSE(app.find("volcano_big") || app.find("volcano_end"));
}

TEST(VolcanoResults, MakeWayForTheDoubleUp) {
    Ending ending = kEndings[0];
    // Only a total small enough to be doubled makes the risk button usable here.
    ending.small = true;
    Harness app(optionsFor(ending, false));
    ASSERT_TRUE(trigger(app, ending) && playToRest(app));
    const Credits win = meters().selectedWin;
    ASSERT_TRUE(app.tap("risk"));
    app.run(3s);

    EXPECT_EQ(mode(), Model::RISK_MODE);
    // The win is now the stake of the double-up, so it must be neither paid out nor changed by
    // clearing the plate and the numbers away.
    EXPECT_EQ(MathController::getInstance().credit_GetWin(), win);
    EXPECT_FALSE(Controller::getInstance().isAtRest());
    EXPECT_FALSE(app.find("volcano_end") || app.find<GoldNumber>());
}

TEST(VolcanoResults, IncludeALoveBonusWonWithThem) {
    Harness app(mobileLayout());
    ASSERT_TRUE(app.enterGame() && spinFor(app, "BONUS PLUS VOLCANO") && playToRest(app));
    EXPECT_EQ(mode(), Model::VULKAN_MODE_END);
    // The meter must hold the love bonus and the volcano games together, as the maths do.
    EXPECT_EQ(meters().selectedWin, MathController::getInstance().credit_GetWin());
}

} // namespace
} // namespace gw
