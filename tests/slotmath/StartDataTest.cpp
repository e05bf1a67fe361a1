/*
 * Feeds altered copies of the built-in start data to the parser and expects the bad ones to be
 * refused. A copy is spoiled by a line added at its end, by lines put behind a # with without(),
 * or by cutting it short. The cut copies go through the whole module as well, where a failed load
 * must still leave the wrappers callable.
 */
#include "slotmath/StartData.h"
#include "Table.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

// Additions are joined straight to this text, so it has to end in a newline for them to be lines
// of their own.
const std::string kGood(CGameMath::embedded_text());

std::string without(const std::string& key) {
    std::string text = kGood;
    for (std::size_t at = 0; (at = text.find("\n" + key, at)) != std::string::npos;)
        text.insert(++at, "#");
    return text;
}

TEST(StartData, PaysAlongTheLinesThatTheGameDraws) {
    EXPECT_EQ(slotmath::parseStartData(kGood)->paylines, referee::paylines());
}

TEST(StartData, IsRefusedWhenMalformedOrAgainstTheRules) {
    for (const char* addition : {"jackpot 5",
                                 "start-bet",
                                 "start-bet 26",
                                 "start-bet 1 1",
                                 "start-bet 1x",
                                 "start-lines 7",
                                 "start-denomination 3",
                                 "denominations 50",
                                 "start-stops 0 0 0 0 9999",
                                 "line 1 1 1 1 1",
                                 "pay J 30 10 100",
                                 "pay VOLCANO 1 2 3",
                                 "base 6 J",
                                 "base 1 J J cat",
                                 "base 1 J J MAN J J",
                                 "base 2 J J GIRL J J",
                                 "base 2 J J MAN J MAN J J",
                                 "base 2 J J MAN J VOLCANO J J",
                                 "base 3 J J VOLCANO J VOLCANO J J",
                                 "bonus 2 J J MAN J J",
                                 "bonus-wild 4 J J VOLCANO GIRL J J",
                                 "free-spins 13:1",
                                 "free-spins 5:0",
                                 "free-spins 5",
                                 "mystery-prize 99999999999:1",
                                 "love-box 1 prize 5:1",
                                 "love-box 3 prize 5:1"})
        EXPECT_FALSE(slotmath::parseStartData(kGood + addition)) << addition;
    // The mystery boxes of level 2 make way first, and a next-level box in their place is still
    // refused.
    EXPECT_FALSE(slotmath::parseStartData(without("love-box 2 mystery") + "love-box 2 next-level"));

    for (const char* key : {"denominations", "pay dino", "line 0 0 0", "base 3", "bonus 5", "free-spins",
                            "cell-prize 15", "mystery-prize", "full-window-prize", "love-box 2"})
        EXPECT_FALSE(slotmath::parseStartData(without(key))) << key;

    // The counterpart to the list above: a sound strip added in the same way is accepted, so the
    // refusals come from what the lines say.
    EXPECT_TRUE(slotmath::parseStartData(kGood + "base 2 J J MAN J J MAN J J VOLCANO J J"));
}

TEST(StartData, CutShortAnywhereIsRefusedOrPlayable) {
    for (std::size_t length = 0; length < kGood.size(); length += 23) {
        CGameMath math(length);
        const bool loaded = math.init_from_dump(kGood.substr(0, length));
        CCreditManager credit(math);
        CFeeder feeder(math);
        credit.setMoney(5000);
        // The wrapper is gone at the end of this statement, so the order has to live in math for
        // the first start to find it.
        CExtended(math).requestDemoDirect(CExtended::PRIZE_ID__VOLCANO_BONUS_MAX_PRIZE);
        for (int spin = 0; spin < 3; ++spin) {
            ASSERT_EQ(CReels(math).start(), loaded);
            feeder.setSymbolCount({1, 6, 11, 16, 21});
            // Even with nothing loaded the feeder must give a symbol that can be drawn, and 2 is
            // the lowest.
            ASSERT_GE(feeder.getNextSymbol(4), 2);
        }
        // Three starts cost one stake of 2000: the first is paid and begins the volcano games, and
        // the next two are free spins.
        ASSERT_EQ(credit.getMoney(), loaded ? 3000 : 5000);
    }
}

} // namespace
} // namespace gw
