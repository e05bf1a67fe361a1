/*
 * Fills a help page with four sections, on the wilds, the love bonus, the volcano games and the
 * double-up. Each section gives its heading first and then its pictures and lines. imgCont is
 * flattened last, after all the sections have been added. The wording, with its numbers, is
 * literal text, so a change to the game's rules has to be made here by hand too.
 */
#include "help/layers/Features.h"

#include "Assets.h"
#include "platform/display/Image.h"

namespace gw {
namespace {

constexpr double kWildScale = 0.6;
constexpr int kSecondWildX = 120;
constexpr int kSkinY = 120;
constexpr int kWildTitleY = 115;
constexpr int kVolcanoIndent = 450;

// The indents of the lines beside each picture.
constexpr int kBesideWilds = 260;
constexpr int kBesideVolcano = 200;
constexpr int kBesideCards = 270;

// Puts two pictures side by side at the same height, at x 0 and 120, each scaled to 0.6. The
// second place is fixed and does not follow the width of the first picture.
void addPair(Node& parent, std::string_view left, std::string_view right, int atY = 0) {
    const Atlas& atlas = Assets::getAtlasWild();
    parent.addAt<Image>({0, atY}, atlas.getTexture(left))->setScale(kWildScale);
    parent.addAt<Image>({kSecondWildX, atY}, atlas.getTexture(right))->setScale(kWildScale);
}

Texture volcano() {
    return Assets::getAtlasMain().getTexture("select_effect_bg");
}

} // namespace

void Features::onAddetToStage() {
    describeWilds();
    describeLoveBonus();
    describeVolcanoGames();
    describeDouble();
    imgCont->flatten();
}

void Features::describeWilds() {
    addHeading("VERTICAL WILD");
    // The three pairs share one container, so addToCont gets them as a whole. The titles are at
    // 115 and the skins at 120, so the two nearly coincide.
    const auto wilds = make();
    addPair(*wilds, "wild_man_14", "wild_girl_17");
    addPair(*wilds, "skin_04", "skin_04", kSkinY);
    addPair(*wilds, "title_wild_06", "title_wild_06", kWildTitleY);
    addToCont(wilds, 15);

    addLines({"The caveman and the cavewoman are wild.", "They stand in for every symbol except"}, 60,
             kBesideWilds);
    addPicture(volcano(), kWildScale, 110, kVolcanoIndent);
    addLines({"Wilds land on reels 2 and 4, and expand", "to cover the entire reel."}, 90, kBesideWilds);
}

void Features::describeLoveBonus() {
    addHeading("WILD LOVE BONUS");
    const auto couple = make();
    addPair(*couple, "wild_man_01", "wild_girl_01");
    addToCont(couple, 100);

    addLines({"Land both wilds in one paid spin to start", "the Wild Love bonus. Pick a box to win a",
              "prize, or reach the richer boxes of level two!"},
             170, kBesideWilds);
}

void Features::describeVolcanoGames() {
    addHeading("VOLCANO GAMES");
    // The same picture as in the section on the wilds, here at full size instead of 0.6.
    addPicture(volcano(), 1, 0);
    addLines({"Three, four or five volcanoes anywhere on", "the reels start the Volcano Games. Pick one",
              "of them to find out how many free spins", "you have won: from 3 to 12."},
             60, kBesideVolcano);
    // This block and the next pass no indent, unlike the one above, which stands beside the
    // picture.
    addLines({"Every volcano is held in place during the free spins.",
              "After the last one, each volcano stands in for any symbol",
              "in a winning line or pays a prize of its own. Collect all",
              "15 volcanoes to win 2000 × your total bet!"},
             60);
    addLines({"The Volcano Games are played on special bonus reels,",
              "with the same bet and the same lines as the spin that",
              "started them. All your wins add up in the WIN display,",
              "and once the bonus is over the whole sum is yours to", "move to your CREDIT."},
             60);
}

void Features::describeDouble() {
    addHeading("DOUBLE");
    addPicture(Assets::getAtlasMain().getTexture("help_double_image"), 1, 5);
    addLines({"Any win of up to 25 × your total bet can be", "gambled. Guess the colour of the shuffled",
              "card, red or black: guess right and your win", "is doubled, guess wrong and it is lost."},
             40, kBesideCards);
}

} // namespace gw
