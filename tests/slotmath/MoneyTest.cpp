// Bets, denominations and the double-up, and what happens to money when calls come at awkward moments.
#include "Table.h"

#include <gmock/gmock.h>

namespace gw {
namespace {

using Id = CExtended;

// Every test gets a fresh table, so bets, credit and features start from their defaults each time.
class Money : public testing::Test, public Table {};

TEST_F(Money, StartsAtTwentyLinesOfOneOnAWindowThatWinsNothing) {
    EXPECT_EQ(bets.getTotalBet(), 20);
    EXPECT_EQ(credit.getCurrentDenomination(), 100);
    EXPECT_THAT(credit.getDenominationValues(), testing::ElementsAre(1, 2, 5, 10, 20, 25, 50, 100));
    EXPECT_THAT(referee::winningLines(feeder.getExtendedMatrix(), 20, 1, false), testing::IsEmpty());
}

// The bet wraps from 25 to 1 and the lines from 20 to 5, and stepping down from there changes
// nothing, which leaves 5 x 1 = 5. The denomination does not wrap: 100 is the last of its list and
// stays.
TEST_F(Money, BetsWrapUpwardOnlyAndIgnoreValuesOffTheirLists) {
    bets.setBets(25);
    bets.setNextBets();
    bets.setNextLines();
    bets.setPrevBets();
    bets.setPrevLines();
    bets.setLines(7);
    bets.setBets(26);
    credit.setDenomination(0);
    credit.setNextDenomination();
    EXPECT_EQ(bets.getTotalBet(), 5);
    EXPECT_EQ(credit.getCurrentDenomination(), 100);
}

TEST_F(Money, AChangeOfDenominationKeepsTheRemainder) {
    // The balance is kept in the smallest unit and credits are a rounded-down view of it: 1299 is
    // 12 credits at 100, 25 at 50 and 1299 at 1.
    credit.setMoney(1299);
    EXPECT_EQ(credit.getCredit(), 12);
    credit.setPrevDenomination();
    EXPECT_EQ(credit.getCredit(), 25);
    credit.setDenomination(1);
    EXPECT_EQ(credit.getCredit(), 1299);
}

TEST_F(Money, NeverGoesNegative) {
    credit.setMoney(-5);
    EXPECT_EQ(credit.getMoney(), 0);

    // One unit short of the stake of 20 credits at 100. The refused start takes no money and keeps
    // the requested demo, which the next start then plays.
    credit.setMoney(1999);
    extended.requestDemoDirect(Id::PRIZE_ID__DINO_X_5);
    EXPECT_FALSE(bets.isBetAvailaible());
    EXPECT_FALSE(reels.start());
    EXPECT_EQ(credit.getMoney(), 1999);
    EXPECT_EQ(credit.getWin(), 0);

    credit.setMoney(2000);
    EXPECT_TRUE(reels.start());
    EXPECT_EQ(credit.getMoney(), 0);
    EXPECT_GE(credit.getWin(), 3000);
}

TEST_F(Money, TheLovePrizeIsPaidExactlyOnceWhetherRegisteredTwiceOrNever) {
    for (const int registrations : {2, 0}) {
        credit.setMoney(2000);
        force(Id::PRIZE_ID__EXTERNAL_BONUS_PRIZE);
        // The bonus prize is not yet part of the win at this point, so it is added by hand.
        const Credits won = credit.getWin() + bonus.getPrizes(0).front().WLB_win;
        // Held from the deal on, and once only.
        EXPECT_EQ(credit.getHeldMoney(), won * 100);
        for (int i = 0; i < registrations; ++i) {
            reels.registerWin();
            EXPECT_EQ(credit.getHeldMoney(), won * 100);
        }
        force(Id::PRIZE_ID__NONE);
        // The 2000 paid exactly for the first stake, so the next game finds only the winnings and
        // takes its own 20 from them.
        EXPECT_EQ(credit.getCredit(), won - 20);
    }
}

TEST_F(Money, VolcanoGamesNeedNoCreditAndKeepTheirStakeWhateverIsChanged) {
    // A control table that plays the same games without any meddling, so both must end with the
    // same win.
    Table untouched;
    for (Table* table : {static_cast<Table*>(this), &untouched}) {
        table->bets.setLines(5);
        table->credit.setDenomination(1);
        table->force(Id::PRIZE_ID__LINE_WIN_PLUS_VOLCANO_BONUS);
    }
    bets.setLines(20);
    bets.setBets(25);
    credit.setDenomination(100);
    while (!untouched.volcano.isClosing()) {
        // Emptied before each start to show that these games cost nothing. It also means that the
        // final balance is the win alone.
        credit.setMoney(0);
        EXPECT_EQ(bets.getTotalBet(), 5);
        ASSERT_TRUE(reels.start() && untouched.reels.start());
    }
    // The new choices were only waiting: with the feature over, 20 lines of 25 apply.
    EXPECT_EQ(bets.getTotalBet(), 500);

    credit.takeWin();
    EXPECT_TRUE(volcano.isClosing());
    EXPECT_EQ(volcano.getTotalWin(), untouched.credit.getWin());
    // Paid at the denomination of 1 that the feature began with; at 100 the balance would be a
    // hundred times larger.
    EXPECT_EQ(credit.getMoney(), untouched.credit.getWin());
}

TEST_F(Money, TheDoubleUpIsFairAndStopsAtItsLimit) {
    std::array<int, 4> suits{};
    int gambles = 0;
    while (gambles < 8000) {
        reels.start();
        for (; risk.isActive(); ++gambles) {
            const Credits stake = credit.getWin();
            ASSERT_LE(stake, 500);
            const int choice = gambles % 2;
            const int suit = risk.registerWin(choice);
            ++suits.at(suit);
            // Choice 1 wins on suits 0 and 1, choice 0 on suits 2 and 3. A win doubles the stake
            // and a loss takes all of it.
            ASSERT_EQ(credit.getWin(), (suit <= 1) == (choice == 1) ? 2 * stake : 0);
        }
        const Credits kept = credit.getWin();
        // Once the double-up is inactive, a further attempt returns -1 and leaves the win alone.
        ASSERT_EQ(risk.registerWin(0), -1);
        ASSERT_EQ(credit.getWin(), kept);
    }
    // Four standard deviations of 39.
    for (const int count : suits)
        EXPECT_NEAR(count, 2000, 156);
}

} // namespace
} // namespace gw
