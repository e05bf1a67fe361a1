/*
 * Checks how game events raise medal and rank counts, what the ranks pay, and how both are saved
 * and shown. updateAchievement takes a medal key, and one event can raise that medal and the
 * overall count together. Tests either send many events or use enterWith to start just below a
 * threshold, then compare the save file, the game's money and the texts on screen. Restarts show
 * what was really stored, as opposed to what the running controller remembers. Pop-ups are queued,
 * so those tests also depend on elapsed time.
 */
#include "DyingStorage.h"
#include "achieve/AchievementsController.h"
#include "achieve/CurrentLevelMini.h"
#include "achieve/ShieldRank.h"
#include "achieve/TopDownPlate.h"
#include "filestorage/SaveController.h"
#include "harness/Play.h"
#include "math/MathController.h"
#include "ui/components/StatsMainProgress.h"
#include "utils/ProgressBar.h"

#include <gmock/gmock.h>

namespace gw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The top of int, 2147483647, where one more signed increment would be undefined behaviour.
constexpr int kLargest = std::numeric_limits<int>::max();

AchievementsController& achievements() {
    return AchievementsController::getInstance();
}

SaveController& save() {
    return *SaveController::getInstance();
}

double gameMoney() {
    return MathController::getInstance().credit_GetMoney();
}

/// Starts the game again from a save file with these counts.
bool enterWith(Harness& app, const AchieveSave& counts) {
    // The launcher has to be up before the save is written. The restart then makes the controller
    // load the counts from there, as it would for a returning player.
    if (!app.enterLauncher())
        return false;
    save().setAchievesToSave(counts);
    app.restart();
    return app.enterGame();
}

/// The texts in every view of a kind, back to front.
template <typename View = Node>
std::vector<std::string> textsOf(Harness& app, std::optional<std::string_view> name = {}) {
    std::vector<std::string> texts;
    for (const auto& view : app.findAll<View>(name))
        forEachNode(*view, [&texts](Node& node) {
            // Empty fields are kept, so a blank caption shows up as an empty string in the
            // expected lists.
            if (const auto* field = dynamic_cast<TextField*>(&node))
                texts.push_back(field->text());
        });
    return texts;
}

TEST(Achievements, CountAnEventIntoItsMedalAndTheRankAndKeepIt) {
    Harness app(mobileLayout());
    ASSERT_TRUE(app.enterGame());
    int times = 0;
    // Each key is sent once more than the one before it, so a mixed-up medal would show in its
    // count. The unknown key, sent seven times, adds nothing: the total is 1 + 2 + 3 + 4 + 5 + 6 =
    // 21.
    for (const char* key : {"md", "vew", "wlb", "vg", "foak", "bw", "no such medal"}) {
        ++times;
        for (int i = 0; i < times; ++i)
            achievements().updateAchievement(key);
    }
    app.restart();
    ASSERT_TRUE(app.enterLauncher());
    EXPECT_EQ(save().getAchievesFromSave(), (AchieveSave{21, {1, 2, 3, 4, 5, 6}}));
    EXPECT_EQ(save().getMoneyFromSave(), 1500) << "medals pay nothing";
}

TEST(Achievements, PayEachRankOnceAtItsThresholdInBothLayouts) {
    const std::map<int, double> prizes{{150, 1000}, {200, 1500}, {300, 2000},  {400, 3000},
                                       {500, 3500}, {700, 4000}, {1000, 4500}, {1300, 5000}};
    for (const bool mobile : {true, false}) {
        Harness app(mobile ? mobileLayout() : largeLayout());
        ASSERT_TRUE(app.enterGame());
        std::map<int, double> paid;
        for (int count = 1; count <= 1400; ++count) {
            const double before = gameMoney();
            achievements().updateAchievement("vew");
            // Records every count at which the money moved, so a prize that is missing, repeated
            // or paid at the wrong count breaks the comparison with the table.
            if (gameMoney() != before)
                paid[count] = gameMoney() - before;
        }
        EXPECT_EQ(paid, prizes);
        EXPECT_EQ(app.find<ShieldRank>() != nullptr, mobile);
        // Stands for 1 or 0. No time passes during the loop, so in the mobile layout only the
        // first pop-up has had the chance to sound.
        EXPECT_EQ(app.sounds().count("get_achievement"), mobile);

        app.restart();
        ASSERT_TRUE(app.enterGame());
        // 24500 is the sum of the eight prizes. Reloading a count beyond all the thresholds must
        // neither pay them again nor bring up a shield.
        EXPECT_EQ(save().getMoneyFromSave(), 1500 + 24500);
        EXPECT_THAT(textsOf<CurrentLevelMini>(app), ElementsAre("GROTTOWHELM", "CHAMPION"));
        EXPECT_FALSE(app.find<ShieldRank>());
    }
}

TEST(Achievements, APrizeIsSavedWithTheCountThatEarnedIt) {
    const auto storage = std::make_shared<DyingStorage>();
    Harness app({.storage = storage});
    ASSERT_TRUE(enterWith(app, {149, {}}));
    // Set right before the event, so the count of 150 and the 1000 paid for it must both be on
    // file after the restart. A save that held one without the other would lose the prize or allow
    // it twice.
    storage->dieAfter(1);
    achievements().updateAchievement("vew");
    app.restart();
    ASSERT_TRUE(app.enterLauncher());
    EXPECT_EQ(save().getAchievesFromSave().ownedMain, 150);
    EXPECT_EQ(save().getMoneyFromSave(), 2500);
}

TEST(Achievements, APrizeEarnedInTheMiddleOfAWinAddsToThatWin) {
    // Plays one whole game from a given count and returns the money at its end. Starting at 149,
    // the five of a kind is the 150th event, so the two runs may differ only by the first rank's
    // 1000.
    const auto moneyAfterFiveOfAKind = [](int count) {
        Harness app(mobileLayout());
        EXPECT_TRUE(enterWith(app, {count, {}}) && spinFor(app, "K X 5") && playToRest(app));
        EXPECT_TRUE(tapWhenReady(app, "takewin"));
        app.run(20s);
        EXPECT_EQ(save().getMoneyFromSave(), gameMoney());
        return gameMoney();
    };
    EXPECT_EQ(moneyAfterFiveOfAKind(149), moneyAfterFiveOfAKind(0) + 1000);
}

TEST(Achievements, TheLargestCountsReplaySilentlyAndNeverOverflow) {
    const AchieveSave counts{kLargest, {kLargest, 1599, 120, 300, 599, 50}};
    Harness app(mobileLayout());
    ASSERT_TRUE(enterWith(app, counts));
    // Both the medal and the overall count are already at the limit and have to stay there, which
    // is why the save must equal the counts it was loaded from.
    achievements().updateAchievement("md");
    EXPECT_EQ(save().getAchievesFromSave(), counts);
    EXPECT_EQ(gameMoney(), 1500);
    EXPECT_EQ(app.sounds().count("get_achievement"), 0);

    ASSERT_TRUE(chooseFromMenu(app, "menu_statistics"));
    EXPECT_THAT(textsOf<StatsMainProgress>(app),
                ElementsAre("SCORE", "2147483647", "GROTTOWHELM CHAMPION", ""));
    // After the last rank there is no next threshold, so the bar is hidden and the prize text is
    // empty.
    EXPECT_FALSE(app.find<ProgressBar>()->visible);
    // Max Doubles is the medal's name and not a sign that it is full.
    EXPECT_THAT(textsOf(app, "medal_md"), ElementsAre("Max", "Doubles", "RANK 20", "2147483647"));
    EXPECT_THAT(textsOf(app, "medal_vew"), ElementsAre("Vertical", "Wilds", "RANK 19", "1599/1600"));
}

TEST(Achievements, PopUpsWaitTheirTurnAndLetTouchesThrough) {
    Harness app(mobileLayout());
    // A single event then crosses two thresholds: the overall count reaches 1000, and the third
    // medal reaches 12 and its fifth rank.
    ASSERT_TRUE(enterWith(app, {999, {0, 0, 11, 0, 0, 0}}));
    achievements().updateAchievement("wlb");

    app.run(2s);
    EXPECT_THAT(textsOf<ShieldRank>(app), ElementsAre("TRIBE", "CHIEF"));
    EXPECT_THAT(textsOf<TopDownPlate>(app), ElementsAre("4500"));
    EXPECT_FALSE(Harness::canTap(*app.find<ShieldRank>()->parent()));
    // At 4.4 seconds the first pop-up is still up, and by 4.6 the second has replaced it, so each
    // holds its place for about four and a half seconds.
    app.run(2.4s);
    EXPECT_THAT(textsOf<ShieldRank>(app), ElementsAre("TRIBE", "CHIEF"));

    app.run(0.2s);
    EXPECT_THAT(textsOf<ShieldRank>(app), ElementsAre("WILD LOVE", "BONUSES"));
    EXPECT_THAT(textsOf<TopDownPlate>(app), ElementsAre("RANK 5"));
    EXPECT_EQ(app.sounds().count("get_achievement"), 2);
    // Only the overall rank pays money, so the cash sound plays once for the two pop-ups.
    EXPECT_EQ(app.sounds().count("resto_cashout"), 1);

    app.run(4.6s);
    EXPECT_THAT(textsOf<ShieldRank>(app), IsEmpty());
    achievements().updateAchievement("bw");
    // With the queue empty again, a new pop-up shows at once, without waiting for a step.
    EXPECT_THAT(textsOf<ShieldRank>(app), ElementsAre("BIG", "WINS"));
}

TEST(Achievements, TheStatisticsAndTheBadgeCatchUpWhenTheyAreOpened) {
    Harness app(mobileLayout());
    ASSERT_TRUE(app.enterGame());
    for (int i = 0; i < 170; ++i)
        achievements().updateAchievement("foak");

    ASSERT_TRUE(chooseFromMenu(app, "menu_statistics"));
    EXPECT_THAT(textsOf<StatsMainProgress>(app), ElementsAre("SCORE", "170/200", "HOMO HABILIS", "1500"));
    // 170 of the 200 needed for the next rank. The medal happens to have the same next threshold,
    // which is why both views read 170/200.
    EXPECT_DOUBLE_EQ(app.find<ProgressBar>()->ratio(), 0.85);
    EXPECT_THAT(textsOf(app, "medal_foak"), ElementsAre("Five Of A", "Kinds", "RANK 15", "170/200"));
    EXPECT_EQ(achievements().getAchieveItemAt(4).icons->frame(), 15);
    EXPECT_THAT(textsOf(app, "medal_md"), ElementsAre("Max", "Doubles", "NO RANK", "0/10"));

    ASSERT_TRUE(tapWhenReady(app, "panel_back"));
    app.run(0.5s);
    ASSERT_TRUE(chooseFromMenu(app, "menu_home"));
    EXPECT_THAT(textsOf<CurrentLevelMini>(app), ElementsAre("HOMO", "HABILIS"));
}

} // namespace
} // namespace gw
