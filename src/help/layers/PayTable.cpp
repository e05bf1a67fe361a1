/*
 * Shows what each symbol pays as a table of pictures with three amounts, built from a constant
 * list of entries. The amounts are text for display, so they have to be kept in step with the
 * payouts by hand.
 */
#include "help/layers/PayTable.h"

#include "Assets.h"
#include "ui/components/PayItem.h"
#include "ui/components/tabs/Caption.h"

#include <array>

namespace gw {
namespace {

constexpr double kHeadingWidth = 800;
constexpr Point kTableAt{0, 60};

struct Entry {
    const char* picture;
    // Position and size within the table, which itself starts 60 below the top of baseCont.
    Rect box;
    /// The dots only line the numbers up.
    std::array<const char*, 3> texts;
};

// Laid out by hand in rows of three, two and four, at y 0, 170 and 340. The size of the array is
// fixed, so a new symbol must raise the 9 too.
constexpr std::array<Entry, 9> kEntries{{
    {"pt_dino", {35, 0, 300, 150}, {"X5..3000", "X4....300", "X3....100"}},
    {"pt_mamont", {380, 0, 300, 150}, {"X5..1500", "X4....200", "X3......60"}},
    {"pt_plant", {710, 0, 300, 150}, {"X5..500", "X4..150", "X3....40"}},
    {"pt_stone", {220, 170, 245, 130}, {"X5...400", "X4...100", "X3.....20"}},
    {"pt_skull", {570, 170, 245, 130}, {"X5...300", "X4.....80", "X3.....20"}},
    {"pt_A", {10, 340, 245, 130}, {"X5...250", "X4.....40", "X3.....10"}},
    {"pt_K", {260, 340, 245, 130}, {"X5...200", "X4.....40", "X3.....10"}},
    {"pt_Q", {510, 340, 245, 130}, {"X5...150", "X4.....30", "X3.....10"}},
    {"pt_J", {760, 340, 245, 130}, {"X5...100", "X4.....30", "X3.....10"}},
}};

} // namespace

void PayTable::onAddetToStage() {
    baseCont->addAt<Caption>({layerWith / 2, 0}, "PAYTABLE FOR 1 CREDIT BET PER LINE", kHeadingWidth);

    const auto table = baseCont->addAt(kTableAt);
    for (const Entry& entry : kEntries)
        table
            ->addAt<PayItem>(entry.box.origin(), entry.box.width, entry.box.height,
                             Assets::getAtlasMain().getTexture(entry.picture), entry.texts)
            ->name = entry.picture;
}

} // namespace gw
