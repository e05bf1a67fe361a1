/*
 * Opens the help page through the menu in the mobile layout and checks its tabs, scrolling and
 * rules column against the live display tree. The last test goes further: it collects the numbers
 * printed in the pay table and compares them with the wins of a separate CGameMath that spins
 * without any screen. SetUp leaves the page open on its first tab with the tip tapped away, and
 * the tests start from there.
 */
#include "BaseGame.h"
#include "platform/display/Image.h"
#include "screens/prototype/GameFSBase.h"
#include "ui/components/LinePreview.h"
#include "ui/components/PayItem.h"
#include "ui/components/tabs/ScrollingTextPage.h"

#include <algorithm>
#include <map>

namespace gw {
namespace {

class HelpScreenTest : public BaseGame {
protected:
    void SetUp() override {
        enter(mobileLayout());
        ASSERT_TRUE(chooseFromMenu(app(), "menu_info"));
        // The first visit brings a tip on swiping.
        app().run(2s);
        app().tap(middle());
        app().run(1s);
    }

    static Point middle() { return {640, 360}; }
    // A failed ASSERT here leaves just this helper, so the calling test goes on and may report
    // follow-up failures.
    void showTab(std::string_view tab) {
        ASSERT_TRUE(app().tap(tab));
        app().run(0.3s);
    }
};

TEST_F(HelpScreenTest, TabsSwitchThePagesAndTheLastOneIsKept) {
    EXPECT_TRUE(app().showsText("RULES"));
    showTab("tab_lines");
    EXPECT_FALSE(app().showsText("RULES"));
    EXPECT_FALSE(app().canTap("tab_lines"));
    EXPECT_EQ(app().findAll<LinePreview>().size(), 20U);

    showTab("tab_pay");
    showTab("panel_back");
    EXPECT_TRUE(app().canTap("spin"));

    // Of two pages asked for in a row, the later one shows.
    ui().topLevelWrapper->goToOptions();
    // Three frames separate the two requests, against the 0.3 s showTab allows for a change of
    // page.
    app().step(3);
    ui().topLevelWrapper->goToHelp();
    app().run(0.5s);
    // PAYTABLE instead of RULES: help reopens on tab_pay, the tab left above.
    EXPECT_TRUE(app().showsText("PAYTABLE"));
    EXPECT_FALSE(app().isShown("tab_bets"));
    EXPECT_FALSE(app().canTap("spin"));
}

TEST_F(HelpScreenTest, TextPagesScrollToTheirEndByDragAndByWheel) {
    EXPECT_FALSE(app().showsText("malfunction"));
    // Each pull moves 400 units upwards, from y 560 to y 160.
    for (int pull = 0; pull < 5; ++pull)
        app().drag(middle() + Point{0, 200}, middle() - Point{0, 200});
    EXPECT_TRUE(app().showsText("malfunction"));

    showTab("tab_features");
    EXPECT_FALSE(app().showsText("red or black"));
    app().wheel(middle(), -40);
    EXPECT_TRUE(app().showsText("red or black"));
}

TEST_F(HelpScreenTest, TheRulesPicturesStandClearOfTheLinesBesideThem) {
    const auto lines = app().findAll<TextField>();
    const auto takeWin = std::find_if(lines.begin(), lines.end(), [](const auto& line) {
        return line->text().starts_with("Press TAKE WIN");
    });
    ASSERT_NE(takeWin, lines.end());
    const Node& column = *(*takeWin)->parent();

    std::vector<Rect> pictures, texts;
    for (const auto& item : column.children()) {
        // Both kinds of bounds go through the item's own transform, which puts them in the
        // column's coordinates, where they can be compared.
        if (const auto* line = dynamic_cast<const TextField*>(item.get()))
            texts.push_back(line->transform().apply(line->textBounds()));
        else if (dynamic_cast<const Image*>(item.get()))
            pictures.push_back(item->transform().apply(item->bounds()));
    }
    // Without the count, an empty list would pass the loops below unchecked and make
    // pictures.back() undefined.
    ASSERT_EQ(pictures.size(), 7U);
    for (const Rect& picture : pictures)
        for (const Rect& text : texts)
            EXPECT_TRUE(picture.intersected(text).empty()) << picture.x << ", " << picture.y;

    // The smallest picture stands at the column's edge, 30 units above its first line.
    const Rect& picture = pictures.back();
    EXPECT_EQ(picture.origin(), (Point{0, (*takeWin)->y - 30}));
}

TEST_F(HelpScreenTest, ThePayTableIsWhatTheMachinePays) {
    // By symbol id and length of the run.
    using Pays = std::map<std::pair<int, int>, Credits>;

    Pays printed;
    // Ids follow the order of the names below: J is 2, Q is 3, and so on to dino, 10.
    int symbol = 2;
    for (const char* picture : {"J", "Q", "K", "A", "skull", "stone", "plant", "mamont", "dino"}) {
        forEachNode(*app().find<PayItem>(std::string("pt_") + picture), [&](Node& node) {
            if (const auto* field = dynamic_cast<TextField*>(&node)) {
                const std::string& text = field->text();
                // The second character is the run's length and what follows the last dot is the
                // pay, so a text like "x3..40" would give length 3 and pay 40. With no dot, npos +
                // 1 wraps to 0 and the whole text is parsed.
                printed[{symbol, text.at(1) - '0'}] = std::stoi(text.substr(text.rfind('.') + 1));
            }
        });
        ++symbol;
    }
    // Nine symbols with three lengths each; two fields with the same key would overwrite one
    // another and lower the count.
    ASSERT_EQ(printed.size(), 27U);

    CGameMath machine(1);
    ASSERT_TRUE(machine.init_from_dump(CGameMath::embedded_text()));
    CBetManager(machine).setBets(1);
    CCreditManager(machine).setMoney(1'000'000'000'000);
    CReels reels(machine);
    Pays paid;
    // Spinning stops once as many combinations have paid as are printed. An unprinted one would
    // take the place of a printed one, and the maps would differ.
    for (int spin = 0; spin < 2'000'000 && paid.size() < printed.size() && reels.start(); ++spin)
        for (const SWinLine& line : reels.getLines())
            paid[{line.symbol, line.amount}] = line.pay;
    EXPECT_EQ(printed, paid);
}

} // namespace
} // namespace gw
