// The volcano games, the wild love bonus and the double-up, each with all its endings.
#include "Assets.h"
#include "Model.h"
#include "objects/game/minigames/lovegame/LoveGame.h"
#include "scenes/Scenes.h"
#include "ui/components/GoldNumber.h"

namespace gw::scenes {
namespace {

constexpr int kMostGambles = 200;
constexpr int kMostBonuses = 100;

// Leaves the scene just after the pick. The row decides which ending the bonus will have.
void pickVolcano(Director& d, std::string_view row) {
    d.openGame();
    d.spinFor(row);
    d.waitToSee("volcano_selector");
    d.shot("choice", 2s);
    d.press("volcano_selector");
}

// The mode changes when the free spins are over, and the endings branch from there.
void waitForLastFreeSpin(Director& d) {
    d.waitFor("the results", [] { return Model::getInstance().globalGameMode == Model::VULKAN_MODE_END; });
}

void volcano(Director& d) {
    pickVolcano(d, "VOLCANO BONUS");
    d.shot("picked", 0.5s);
    d.shot("number_flying", 2s);
    d.waitToSee("volkano_start");
    d.shot("start_plate", 1.1s);
    // Two of the free spins stand for all. The wait is for the exact number of the game, so they
    // have to be listed in rising order.
    for (const int game : {1, 3}) {
        d.waitFor("a free spin",
                  [game] { return Model::getInstance().activeVulkanGame.currentGame == game; });
        d.shot("free_spin_" + std::to_string(game), 0.8s);
        d.waitFor("the reels' stop", [] { return !Model::getInstance().isReelsSpined; });
        d.shot("free_spin_" + std::to_string(game) + "_landed", 0.3s);
    }
    waitForLastFreeSpin(d);
    d.shot("results", 1s);
    d.waitToSee("volcano_end");
    d.shot("end_plate", 1.5s);
    d.waitForRest();
    d.shot("at_rest", 0.5s);
    d.press("takewin");
    d.shot("taken", 1.5s);
}

void volcanoMystery(Director& d) {
    pickVolcano(d, "VOLCANO BONUS MAX PRIZE");
    waitForLastFreeSpin(d);
    d.shot("results", 1s);
    d.waitToSee("volcano_big");
    d.shot("rising", 0.8s);
    // Two seconds after the volcano is first seen, 0.8 s of which went into the shot before.
    d.shot("eruption", 1.2s);
    d.waitToSee("volcano_end");
    d.shot("end_plate", 2s);
}

/// The debug menu cannot force this ending: no line wins, and the held volcanoes pay prizes of their own.
void volcanoPrizes(Director& d) {
    // The game is opened once, and the bonuses follow each other in it. `pickVolcano` would open
    // it anew and take a shot at each try.
    d.openGame();
    for (int bonus = 0; bonus < kMostBonuses; ++bonus) {
        d.spinFor("VOLCANO BONUS");
        d.waitToSee("volcano_selector");
        d.press("volcano_selector");
        waitForLastFreeSpin(d);
        // Judged as soon as the results begin: no winning line, but a gold number on the stage.
        // Any other ending is played to rest before the next try, and after 100 of them the scene
        // fails.
        if (Model::getInstance().currentWinLinesList.empty() && d.app.find<GoldNumber>()) {
            d.shot("cells", 1s);
            d.waitToSee("volcano_end");
            return d.shot("end_plate", 1.5s);
        }
        d.waitForRest();
    }
    Director::require(false, "an ending without lines");
}

// The press has no settling time, so the next shot's wait counts from the pick itself.
void pickBox(Director& d, const std::string& shot) {
    d.waitForText(Assets::LGB_BOXS);
    d.shot(shot, 0.6s);
    d.press("love_box", {});
}

void reachSecondLevel(Director& d, std::string_view row) {
    d.openGame();
    d.spinFor(row);
    pickBox(d, "first_boxes");
    // Taken 4.5 s after the first pick, while the second set of boxes is still to come.
    d.shot("next_level", 4.5s);
    pickBox(d, "boxes");
}

/// From the pick that ends the bonus.
void playLoveEnding(Director& d) {
    // The times run on from the pick: the strike at 1.42 s, the opened box at 2.72 s and the
    // figures at 4.52 s. A settling time in `pickBox` would shift them all.
    d.shot("strike", 1.42s);
    d.shot("opened", 1.3s);
    d.shot("figures", 1.8s);
    d.waitForText(Assets::LGB_UWON);
    d.shot("won", 1s);
    // The closing words are recognised by the winning text having gone.
    d.waitFor("the closing words", [&d] { return !d.app.showsText(Assets::LGB_UWON); });
    d.shot("end", 1s);
    d.waitForRest();
    d.shot("at_rest", 1s);
}

// This row ends the bonus at the first pick, so there is only one set of boxes.
void love(Director& d) {
    d.openGame();
    d.spinFor("BONUS WILD");
    d.waitFor("the bonus", [&d] { return d.app.find<LoveGame>() != nullptr; });
    d.shot("intro", 1.55s);
    pickBox(d, "boxes");
    playLoveEnding(d);
}

// Differs from `loveMystery` only in the forced row; the path and the shots are the same.
void loveBeads(Director& d) {
    reachSecondLevel(d, "BONUS WILD NEXT LEVEL");
    playLoveEnding(d);
}

void loveMystery(Director& d) {
    reachSecondLevel(d, "BONUS WILD MAX PRIZE");
    playLoveEnding(d);
}

// The double-up needs a win to stake, so one is forced first. Also serves to come back after a
// lost gamble, hence the wait for rest at the start.
void openTable(Director& d) {
    d.waitForRest();
    d.spinFor("K X 5");
    d.waitForRest();
    d.press("risk", 1.5s);
}

/// Bets on red, and answers whether the game goes on.
bool gamble(Director& d) {
    d.press("red", 1s);
    return d.app.showsText("DOUBLE WIN");
}

void doubleUp(Director& d) {
    // Enters the game without `openGame`, which would announce the scene at once. Here it begins
    // only when the table is open.
    Director::require(d.app.enterGame(), "the game");
    openTable(d);
    d.onAction();
    d.shot("table", 4s);
    bool won = false;
    bool lost = false;
    for (int turn = 0; turn < kMostGambles && !(won && lost); ++turn) {
        const bool goesOn = gamble(d);
        // `exchange` sets the flag of this outcome and returns its old value, so only the first of
        // each kind is shot. Win, win, loss gives "won", nothing, "lost".
        if (!std::exchange(goesOn ? won : lost, true))
            d.shot(goesOn ? "won" : "lost");
        d.app.run(3s);
        // A loss closes the round, and a new win is needed to go on. If a win has been seen
        // already, this loss completes the pair and the loop ends.
        if (!goesOn && !won)
            openTable(d);
    }
    Director::require(won && lost, "both outcomes of a double-up");
}

void doubleUpLimit(Director& d) {
    d.openGame();
    openTable(d);
    for (int turn = 0; turn < kMostGambles; ++turn) {
        const bool goesOn = gamble(d);
        // Asked before `goesOn` is used, because the limit ends the game as well and must not be
        // taken for a loss.
        if (d.app.showsText("CONGRATULATIONS"))
            return d.shot("congratulations");
        d.app.run(3s);
        if (!goesOn)
            openTable(d);
    }
    // Reached when 200 bets brought no unbroken run of wins up to the limit.
    Director::require(false, "the double-up's limit");
}

} // namespace

std::vector<Scene> bonusScenes() {
    return {{"volcano", volcano},    {"volcano_prizes", volcanoPrizes}, {"volcano_mystery", volcanoMystery},
            {"love", love},          {"love_beads", loveBeads},         {"love_mystery", loveMystery},
            {"double_up", doubleUp}, {"double_up_limit", doubleUpLimit}};
}

} // namespace gw::scenes
