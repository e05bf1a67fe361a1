/*
 * Composes a card's printing from small atlas pieces once it comes on stage. The value selects
 * either a court picture or a pattern of pips, and the suit and colour select the corner marks.
 * Most of the printing goes through putPair(), which adds a second copy turned by 180 degrees at
 * the opposite point, so the positions are given for the upper half.
 */
#include "objects/game/minigames/risk/CardImage.h"

#include "AssetsBase.h"
#include "platform/display/Image.h"
#include "utils/GamePortingHalper.h"

#include <array>

namespace gw {
namespace {

constexpr int kWidth = CardImage::CARD_WIDTH;
constexpr int kHeight = CardImage::CARD_HEIGHT;
constexpr Point kMiddle{kWidth / 2, kHeight / 2};

/// The corner's index, and the small suit under it.
constexpr int OFFSET = 18;
constexpr int OFFSETx = 14, OFFSETy = 40;
constexpr double kCornerSuitScale = 0.5;

/// The pips' outer columns, their row step, and the shift of the nine's and ten's centre pips.
constexpr int LEFTRIGHT = 50;
// Integer division gives 51, so the pip rows lie at 51, 102 and 153, and the turned copy of the
// first at 256 - 51 = 205.
constexpr int TOPDOWN_OFF = kHeight / 5;
constexpr int OFFSET910 = 10;

constexpr std::array kSuits{"diamonds", "hearts", "spades", "clubs"};
constexpr std::array kIndices{"A_",  "02_", "03_", "04_", "05_", "06_", "07_",
                              "08_", "09_", "10_", "J_",  "Q_",  "K_"};
constexpr std::array kCourts{"jack_", "queen_", "king_"};

} // namespace

std::string CardImage::suitName(int suit) {
    // The suit's number is its position in kSuits; at() throws for a number outside the array.
    return kSuits.at(suit);
}

void CardImage::onAddetToStage() {
    const Atlas& atlas = AssetsBase::getAtlasRisk();
    const int value = std::stoi(thisData.value);
    const std::string suit = suitName(thisData.suit);
    const Texture pip = atlas.getTexture(suit);

    if (value >= GameCardVO::CARD_VAL_JACK)
        put(atlas.getTexture(kCourts.at(value - GameCardVO::CARD_VAL_JACK) + suit), kMiddle);
    else
        drawPips(value, pip);

    const std::string colour = thisData.isRed() ? "RED" : "BLACK";
    // Values count from 1 for the ace, so a ten takes entry 9, "10_".
    putPair(atlas.getTexture(kIndices.at(value - 1) + colour), {OFFSET, OFFSET});
    putPair(pip, {OFFSETx, OFFSETy}, kCornerSuitScale);
    flatten();
}

void CardImage::drawPips(int value, const Texture& pip) {
    if (value == 1 || value == 3 || value == 5)
        put(pip, kMiddle);
    if (value == 2 || value == 3)
        putPair(pip, {kMiddle.x, TOPDOWN_OFF});

    // The columns stand at x 50 and 120. An eight has four pips in each, at y 51, 102, 153 and
    // 205; a nine adds one pip between the columns and a ten two, at y 74 and 182.
    for (const int column : {LEFTRIGHT, kWidth - LEFTRIGHT}) {
        if (value >= 4)
            putPair(pip, {column, TOPDOWN_OFF});
        if (value == 6 || value == 7)
            put(pip, {column, kMiddle.y});
        if (value >= 8) {
            put(pip, {column, 2 * TOPDOWN_OFF});
            put(pip, {column, 3 * TOPDOWN_OFF}, 1, true);
        }
    }

    if (value == 7)
        put(pip, {kMiddle.x, kHeight / 3});
    if (value >= 9)
        put(pip, {kMiddle.x, kHeight / 4 + OFFSET910});
    if (value == 10)
        put(pip, {kMiddle.x, kHeight * 3 / 4 - OFFSET910});
}

void CardImage::put(const Texture& piece, Point at, double scale, bool turned) {
    const auto image = centered(addAt<Image>(at, piece));
    image->setScale(scale);
    image->rotation = turned ? 180_deg : 0;
}

void CardImage::putPair(const Texture& piece, Point at, double scale) {
    put(piece, at, scale);
    // The opposite point is the card's size minus the point: {18, 18} gives {152, 238}.
    put(piece, Point{kWidth, kHeight} - at, scale, true);
}

} // namespace gw
