/*
 * Plays a game through the module's wrappers and holds each step against the referee. playGame
 * runs the paid spin, then the love bonus, then the volcano games, and adds their prizes to
 * game.meter, which must end equal to the credit win. shown_ is built from the symbols as they are
 * drawn, so runReels and runNudges have to bring it up to date before a window is judged. A failed
 * ASSERT leaves just the helper it stands in, and the caller goes on.
 */
#include "Table.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace gw {
namespace {

using namespace referee;
using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

void enterAtTop(std::array<int, 5>& column, int symbol) {
    std::shift_right(column.begin(), column.end(), 1);
    column.front() = symbol;
}

bool standsIn(const SWinLine& line, int reel) {
    return std::count(line.with_wild.begin(), line.with_wild.end(), reel) > 0;
}

} // namespace

Table::Table(std::uint64_t seed) : math(seed) {
    EXPECT_TRUE(math.init_from_dump(CGameMath::embedded_text()));
    credit.setMoney(kBankroll);
}

// Starts the ordered spin without turning the reels, taking the win or checking the result. The
// matrix, lines and prizes can be read straight afterwards.
void Table::force(int prizeId) {
    extended.requestDemoDirect(prizeId);
    EXPECT_TRUE(reels.start());
}

SeenGame Table::playGame() {
    credit.takeWin();
    // Read after takeWin, which moves the old win into the money, and before the spin takes its
    // stake. A bet of 15 credits at 25 comes to 375 hundredths.
    const Hundredths afterBet = credit.getMoney() - bets.getTotalBet() * credit.getCurrentDenomination();

    SeenGame game;
    game.lines = watchSpin(true);
    // Copied after any nudge and before the free spins, which turn shown_ further.
    game.matrix = shown_;
    game.meter = extended.getLastPrize();
    EXPECT_EQ(game.meter, totalPay(game.lines));
    EXPECT_EQ(game.meter, credit.getWin());
    EXPECT_FALSE(volcano.isClosing());
    EXPECT_EQ(volcano.isStarted(), visibleVolcanoes(shown_) >= 3);
    if (bonus.isActive())
        playLove(game);
    if (volcano.isStarted())
        playVolcanoGames(game);

    EXPECT_EQ(credit.getWin(), game.meter);
    // Whatever was won stays in the credit win until the next takeWin, so the money has fallen by
    // the stake and no more.
    EXPECT_EQ(credit.getMoney(), afterBet);
    // The risk game is offered up to 25 total bets: with a bet of 15 credits, a win of 375 still
    // qualifies and 376 does not.
    EXPECT_EQ(risk.isActive(), game.meter > 0 && game.meter <= 25 * bets.getTotalBet());
    return game;
}

std::vector<SWinLine> Table::watchSpin(bool paid) {
    // Taken before the start, because the first new symbols land on the position left by the last
    // spin.
    shown_ = feeder.getExtendedMatrix();
    EXPECT_TRUE(reels.start());
    runReels();
    checkLongSpins(paid);
    for (int reel = 0; reel < 5; ++reel)
        EXPECT_FALSE(visibleWildCells(shown_, reel) > 0 && visibleVolcanoes(shown_, reel) > 0);
    EXPECT_EQ(bonus.isActive(), paid && visibleWildCells(shown_, 1) > 0 && visibleWildCells(shown_, 3) > 0);

    const auto judge = [this] {
        return winningLines(shown_, bets.getCurrentLines(), bets.getCurrentBets(), volcano.isClosing());
    };
    // The landed window is judged first, since its wins decide which reels are nudged, and judged
    // again once the wilds have moved.
    auto lines = judge();
    runNudges(lines);
    if (revolver.isActive())
        lines = judge();
    EXPECT_EQ(reels.getLines(), lines);
    return lines;
}

void Table::checkLongSpins(bool paid) {
    std::vector<int> expected;
    // volcanoes holds the count on the reels to the left. Two on reels 0 and 1 make 2, 3 and 4
    // long, and once one reel is long the rest follow. The count must be exactly 2, so one on reel
    // 0 and two on reel 1 cause no long spin. Free spins expect none.
    for (int reel = 0, volcanoes = 0; paid && reel < 5; volcanoes += visibleVolcanoes(shown_, reel++))
        if (!expected.empty() || volcanoes == 2 || (reel == 3 && visibleWildCells(shown_, 1) > 0))
            expected.push_back(reel);
    EXPECT_EQ(feeder.getLongSpin(), expected);
}

void Table::runReels() {
    std::array counts{1, 6, 11, 16, 21};
    int extra = 0;
    for (const int reel : feeder.getLongSpin())
        counts[reel] += extra += 20;
    feeder.setSymbolCount(counts);

    // The feeder adds symbols of its own to the counts it is given. The number is read off reel 0,
    // and the loop then holds every reel to the same one.
    const int added = feeder.getSymbolRemain(0) - counts[0];
    ASSERT_GE(added, 7);
    for (int reel = 0; reel < 5; ++reel) {
        for (int left = counts[reel] + added; left > 0; --left) {
            // Read before the draw, which lowers the count.
            const bool counted = feeder.getSymbolRemain(reel) == left;
            const int symbol = feeder.getNextSymbol(reel);
            ASSERT_TRUE(counted && belongsOn(symbol, reel) && mayStandAbove(symbol, shown_[reel][0]))
                << symbol << " above " << shown_[reel][0] << " on reel " << reel << " with " << left
                << " left";
            enterAtTop(shown_[reel], symbol);
        }
        // One draw too many must give a negative value and not another symbol.
        ASSERT_LT(feeder.getNextSymbol(reel), 0);
    }
    EXPECT_EQ(feeder.getExtendedMatrix(), shown_);
}

void Table::runNudges(const std::vector<SWinLine>& lines) {
    const std::array<int, 5> counts = revolver.getSymbolsCount();
    EXPECT_EQ(revolver.isActive(), (counts != std::array<int, 5>{}));
    // The nudge symbols become available with this call, so it has to come before the remaining
    // counts are read.
    if (revolver.isActive())
        revolver.setReelsStop();
    for (int reel = 0; reel < 5; ++reel) {
        const int cells = visibleWildCells(shown_, reel);
        // A wild in part view is nudged if it helps a win or the love bonus is on; otherwise it
        // stays where it landed.
        const bool matters =
            bonus.isActive() ||
            std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return standsIn(line, reel); });
        const bool due = cells > 0 && matters;
        // A wild is three cells high, so one visible cell needs 2 steps and a full view needs
        // none. The sign gives the direction: above zero symbols enter at the top, below zero at
        // the bottom.
        ASSERT_EQ(std::abs(counts[reel]), due ? 3 - cells : 0);
        ASSERT_EQ(feeder.getSymbolRemain(reel), std::abs(counts[reel]));
        std::array<int, 5>& column = shown_[reel];
        for (int step = 0; step < counts[reel]; ++step)
            enterAtTop(column, feeder.getNextSymbol(reel));
        for (int step = 0; step > counts[reel]; --step)
            *std::shift_left(column.begin(), column.end(), 1) = feeder.getNextSymbol(reel);
        ASSERT_EQ(visibleWildCells(shown_, reel), due ? 3 : cells);
    }
    EXPECT_EQ(feeder.getExtendedMatrix(), shown_);
}

void Table::playLove(SeenGame& game) {
    EXPECT_FALSE(risk.isActive());
    reels.registerWin();
    do {
        const int level = game.loveLevels++;
        const auto boxes = bonus.getPrizes(level);
        ASSERT_EQ(boxes.size(), level == 0 ? 5U : 3U);
        for (const SBonusPrize& box : boxes) {
            EXPECT_EQ(box.WLB_level, level);
            // The first box is the prize really won, and the others show what might have been. A
            // next-level box in first place carries no win and leads to another round of the loop.
            EXPECT_EQ(box.WLB_is_potential, &box != boxes.data());
            EXPECT_EQ(box.WLB_win > 0, box.WLB_type != SBonusPrize::WLB_NEXT_LEVEL);
            EXPECT_EQ(box.WLB_win % bets.getTotalBet(), 0);
        }
        game.lovePrize = boxes.front();
    } while (game.lovePrize->WLB_type == SBonusPrize::WLB_NEXT_LEVEL);
    EXPECT_EQ(extended.getLastPrize(), game.lovePrize->WLB_win);
    game.meter += extended.getLastPrize();
}

void Table::playVolcanoGames(SeenGame& game) {
    const std::vector<int> offers = volcano.getInitSpins();
    // Each visible volcano brings an offer of spins, and the first offer is the one played.
    ASSERT_EQ(std::ssize(offers), visibleVolcanoes(shown_));
    EXPECT_THAT(offers, Each(AllOf(Ge(3), Le(12))));
    game.offeredSpins = volcano.getAddedSpins();
    EXPECT_EQ(offers.front(), game.offeredSpins);

    while (!volcano.isClosing()) {
        EXPECT_FALSE(risk.isActive());
        // watchSpin turns shown_ on, so a copy is needed to see that every volcano stays in its
        // cell.
        const ExtendedMatrix before = shown_;
        const auto lines = watchSpin(false);
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 1; row <= 3; ++row)
                ASSERT_TRUE(before[reel][row] != kVolcano || shown_[reel][row] == kVolcano);
        game.freeSpinNudges += revolver.isActive();
        game.meter += extended.getLastPrize();
        EXPECT_FALSE(volcano.isStarted());
        // The count is raised in the first operand, so it goes up on every spin, whichever
        // condition closes the games.
        ASSERT_EQ(volcano.isClosing(),
                  ++game.freeSpins == game.offeredSpins || visibleVolcanoes(shown_) == 15);
        if (volcano.isClosing())
            checkClosing(game, lines);
        else
            EXPECT_EQ(extended.getLastPrize(), totalPay(lines));
        // The total takes in the paid spin and the love bonus, and on the closing spin the mystery
        // prize that checkClosing has just added.
        EXPECT_EQ(volcano.getTotalWin(), game.meter);
    }
}

void Table::checkClosing(SeenGame& game, const std::vector<SWinLine>& lines) {
    game.heldAtClose = visibleVolcanoes(shown_);
    const FinalWinMatrix prizes = volcano.getFinalWin();
    Credits cellPay = 0;
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_EQ(visibleWildCells(shown_, reel), 0);
        for (int row = 0; row < 3; ++row) {
            // A volcano that stands in for a symbol on a winning line has earned its pay there and
            // gets no cell prize.
            const bool substitutes = std::any_of(lines.begin(), lines.end(), [&](const SWinLine& line) {
                return standsIn(line, reel) && paylines()[line.line_no][reel] == row;
            });
            // prizes goes by row and then reel, the reverse of shown_, whose visible rows also
            // start one cell further down.
            EXPECT_EQ(prizes[row][reel] > 0,
                      shown_[reel][row + 1] == kVolcano && !substitutes && game.heldAtClose < 15);
            cellPay += prizes[row][reel];
        }
    }
    EXPECT_EQ(extended.getLastPrize(), totalPay(lines) + cellPay);
    // The meter already holds the closing spin's lines and cells, so what the total has beyond it
    // is the mystery prize.
    game.mystery = volcano.getTotalWin() - game.meter;
    EXPECT_EQ(volcano.isMysteryPrize(), game.mystery > 0);
    // A negative difference is not added, so it comes to light when playVolcanoGames compares the
    // totals.
    game.meter += std::max<Credits>(game.mystery, 0);
}

} // namespace gw
