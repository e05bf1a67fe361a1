/*
 * Shows a column of prize names; pressing one passes its id to the slot maths as the demo result
 * and fades the menu out. The menu starts hidden, and its alpha doubles as the open or closed
 * state, so there is no separate flag to keep in step.
 */
#include "ui/components/DemoMenu.h"

#include "Assets.h"
#include "Fonts.h"
#include "math/MathController.h"
#include "platform/widgets/Button.h"

namespace gw {
namespace {

struct Item {
    const char* text;
    int value;
};
// The size must match the list. An entry too many does not compile, but one too few leaves a last
// item with a null text, which the constructor would use as a name.
constexpr std::array<Item, 17> kItems{{
    {"NO PRIZE", CExtended::PRIZE_ID__NONE},
    {"K X 5", CExtended::PRIZE_ID__K_X_5},
    {"A X 5", CExtended::PRIZE_ID__A_X_5},
    {"SKULL X 5", CExtended::PRIZE_ID__SKULL_X_5},
    {"ROCK X 5", CExtended::PRIZE_ID__ROCK_X_5},
    {"PLANT X 5", CExtended::PRIZE_ID__PLANT_X_5},
    {"MAMMOTH X 5", CExtended::PRIZE_ID__MAMMOTH_X_5},
    {"DINO X 5", CExtended::PRIZE_ID__DINO_X_5},
    {"MULTI LINE PRIZE", CExtended::PRIZE_ID__MULTI_LINE_PRIZE},
    {"BONUS VERTICAL WILD", CExtended::PRIZE_ID__BONUS_VERTICAL_WILD},
    {"BONUS WILD", CExtended::PRIZE_ID__EXTERNAL_BONUS_PRIZE},
    {"BONUS WILD NEXT LEVEL", CExtended::PRIZE_ID__EXTERNAL_BONUS_NEXT_LEVEL},
    {"BONUS WILD MAX PRIZE", CExtended::PRIZE_ID__EXTERNAL_BONUS_MISTERY_PRIZE},
    {"VOLCANO BONUS", CExtended::PRIZE_ID__VOLCANO_BONUS},
    {"VOLCANO BONUS MAX PRIZE", CExtended::PRIZE_ID__VOLCANO_BONUS_MAX_PRIZE},
    {"BONUS PLUS VOLCANO", CExtended::PRIZE_ID__EXTERNAL_BONUS_PLUS_VOLCANO_BONUS},
    {"WINLINE PLUS VOLCANO", CExtended::PRIZE_ID__LINE_WIN_PLUS_VOLCANO_BONUS},
}};

// Rows start at 0, 40, 80 and so on; the seventeenth starts at 640.
constexpr double kRowHeight = 40;
constexpr double kFontSize = 42;
constexpr Seconds kFade = 0.2s;

} // namespace

DemoMenu::DemoMenu() {
    alpha = 0;
    visible = false;

    double rowY = 0;
    for (const Item& item : kItems) {
        const auto row = addAt<Button>({0, rowY}, Assets::getTexture("listitem"));
        row->name = item.text;
        row->setLabel(Fonts::getMessageFont().fontName, kFontSize, kWhite);
        row->setText(item.text);
        row->triggered.connect(*this, [this, prize = item.value] {
            MathController::getInstance().setDemoDirect(prize);
            fadeOut();
        });
        rowY += kRowHeight;
    }
}

void DemoMenu::toggle() {
    // Any alpha above zero counts as open, so a press during a fade, in either direction, ends
    // with the menu closed.
    if (alpha != 0)
        return fadeOut();
    visible = true;
    cancelTweens();
    tween(kFade).alpha(1);
}

void DemoMenu::fadeOut() {
    cancelTweens();
    // Visibility goes off only when the fade has ended, or the fade would not be seen.
    tween(kFade).alpha(0).then([this] { visible = false; });
}

} // namespace gw
