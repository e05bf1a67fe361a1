/*
 * Puts together the page of terms: a heading, the paragraphs and an invisible strip at the foot,
 * then flattens the lot. It happens once the page reaches the stage, through calls that the
 * scrolling base class provides.
 */
#include "screens/Disclaimer.h"

#include "platform/display/Quad.h"

namespace gw {
namespace {
// Handed to each addLines call, so that all paragraphs share one line spacing.
constexpr int kParagraphStep = 70;
/// Lets the last line scroll well clear of the band's edge.
constexpr int kFootRoom = 30;
} // namespace

void Disclaimer::createTermsContetns() {
    // The lines are broken by hand, one string to a line, which is why the formatter is switched
    // off below. A change of wording may mean breaking the whole paragraph anew.
    addHeading("DISCLAIMER");
    // clang-format off
    addLines({"Grottowhelm is a game, and it is meant for fun alone.",
              "You cannot win money in it, nor a prize of any kind.",
              "Its coins and credits are virtual. Whether you were",
              "given them, won them or bought them, they are worth",
              "nothing outside this app. You may not sell them, and",
              "you may not swap them in any way, with us or with",
              "anyone else, for real money or for real goods. What",
              "you win in the cave stays in the cave."}, kParagraphStep);
    addLines({"If your home country sets a minimum age for games",
              "that simulate gambling, you must have reached that",
              "age before you play."}, kParagraphStep);
    addLines({"We may change what the game contains at any time,",
              "with or without telling you beforehand. We work to",
              "keep it running well, but technical trouble can",
              "arise, and we do not promise that the service will",
              "be free of errors or never be interrupted."}, kParagraphStep);
    // This describes what the app itself does, so code that gathers statistics has to stay within
    // these words.
    addLines({"We collect some statistics on how the app is used.",
              "Their only purpose is to make our products better",
              "for the people who play them. They hold no personal",
              "data from your device beyond what concerns the",
              "game itself."}, kParagraphStep);
    addLines({"By installing and playing this game, you agree to",
              "all of the above."}, kParagraphStep);
    addLines({"All logos, characters, artwork and other digital",
              "assets of this app are the exclusive property of",
              "its maker, Grottowhelm Games."}, kParagraphStep);
    // clang-format on
    addToCont(make<Quad>(1, kFootRoom, kBlack, 0), 0);
    // Comes last, when the heading, the text and the foot room are all in the container.
    imgCont->flatten();
}

} // namespace gw
