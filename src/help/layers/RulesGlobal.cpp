/*
 * Fills the help page from top to bottom in the order of the calls: heading, controls, then the
 * rules on pay. The text is fixed here and not read from the slot maths, so new line or bet
 * choices there call for an edit here. Sentences run on from string to string, so a reworded one
 * has to be broken into lines again by hand.
 */
#include "help/layers/RulesGlobal.h"

#include "AssetsBase.h"
#include "AssetsMobileBase.h"

namespace gw {
namespace {

/// The indent of the lines beside a picture.
constexpr int kBeside = 140;
constexpr double kCornerButtonScale = 0.75;
constexpr double kSideButtonScale = 0.45;
// Given to the DOUBLE picture alone.
constexpr int kDoubleIndent = 10;

Texture button(std::string_view picture) {
    return AssetsBase::getAtlasUIButtonMobile().getTexture(picture);
}

} // namespace

void RulesGlobal::onAddetToStage() {
    addHeading("RULES");

    addPicture(button("lines_up_n"), kCornerButtonScale, -15);
    addLines({"Press LINES UP to choose how many lines", "you play: 5, 10, 15 or 20. The more lines you",
              "play, the more often you win."},
             100, kBeside);

    addPicture(button("bet_up_n"), kCornerButtonScale, -15);
    addLines({"Press BET UP to change how many credits", "you bet on each line, from 1 to 25. A higher",
              "bet makes every win bigger."},
             100, kBeside);

    // At the top of both ranges, 20 lines at 25 credits make a bet of 500.
    addLines({"Your total bet for one spin is your lines times your bet",
              "per line. You can always see it in the BET display."},
             100);

    // Stands before its picture, unlike the other texts, with the same indent as the lines that
    // follow the picture.
    addLines({"The denomination is the value of one credit."}, 25, kBeside);
    addPicture(shellPicture("settings_unactive"), 1, 15);
    addLines({"Change it in the Settings menu, and your", "CREDIT balance is recalculated to match."}, 100,
             kBeside);

    addPicture(button("spin_n"), kSideButtonScale, 40);
    addLines({"Press SPIN to start a game. Good luck!"}, 140, kBeside);

    addPicture(button("stop_n"), kSideButtonScale, 20);
    addLines({"In a hurry? Press STOP to skip the animation", "of your winning combinations."}, 120, kBeside);

    addPicture(button("risk_n"), kSideButtonScale, 20, kDoubleIndent);
    addLines({"Feeling lucky after a win? Press DOUBLE to", "try for twice as much in the Double Up game."},
             100, kBeside);

    addPicture(button("takewin_n"), kSideButtonScale, 30);
    addLines({"Press TAKE WIN to move your win to CREDIT.", "Your next spin does this for you, too."}, 140,
             kBeside);

    addLines({"Wins pay from left to right, on the lines you play only.",
              "The symbols that start a bonus count anywhere on the reels.",
              "Each line pays its highest win only, and that win is",
              "multiplied by the credits you bet on the line. Wins on",
              "different lines are added together."},
             100);
    // The two units differ: a win of 200 credits at a denomination of 0.05 is worth 10.00 in
    // currency.
    addLines(
        {"Wins are in credits; the denomination is in currency.", "A malfunction voids all plays and pays."},
        100);
}

} // namespace gw
